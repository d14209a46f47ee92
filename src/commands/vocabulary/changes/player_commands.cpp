/*
 * Changes the player's state on behalf of scripts. Each command reads its arguments by name,
 * resolves the config rows it needs, hands them to a container or service, and returns the null
 * value, as there is no result to report. Arguments and rows are resolved before anything is
 * changed, so an unknown row id fails with the state untouched. The trigger command and the
 * shortfall command leave the user aside and work through a service or the interface's request
 * container.
 */
#include "commands/vocabulary/changes/player_commands.h"

#include "config/configs.h"
#include "model/effects/effect_container.h"
#include "model/game/user_entity.h"
#include "model/offers/pack_with_hard.h"
#include "model/player/building_entity.h"
#include "model/player/location_entity.h"
#include "model/player/parameter_container.h"
#include "model/player/timer_container.h"
#include "model/player/trigger_service.h"
#include "model/player/ui_request_container.h"
#include "model/services/analytics_service.h"
#include "model/wallet/wallet.h"

namespace wardwell {

VarPtr SetMoneyCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto moneyId = arguments.String("moneyId");
    // The amount arrives as text and is parsed into a big integer, so it is not bound to the range
    // of a machine integer.
    user.Wallet().Set(moneyId, BigInteger::Parse(arguments.String("amount")));
    return NullVar::Instance();
}

VarPtr AddMoneyCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto moneyId = arguments.String("moneyId");
    // The amount is a signed difference: "-30" on a balance of 100 asks for 70, where
    // SetMoneyCommand would ask for -30 itself.
    user.Wallet().Change(moneyId, BigInteger::Parse(arguments.String("amount")));
    return NullVar::Instance();
}

VarPtr SetParameterCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto id = arguments.String("parameterId");
    const auto value = arguments.Integer("value");
    user.ParameterContainer().SetParameterValue(&_configManager.ParameterTable().At(id), value);
    return NullVar::Instance();
}

VarPtr AddParameterCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto id = arguments.String("parameterId");
    const auto value = arguments.Integer("value");
    user.ParameterContainer().AddParameterValue(&_configManager.ParameterTable().At(id), value);
    return NullVar::Instance();
}

VarPtr SetTimerCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto id = arguments.String("timerId");
    // Read as a big integer and then narrowed, because the timer takes a 64-bit duration.
    const auto duration = arguments.BigInteger("duration").ToInt64();
    user.TimerContainer().SetTimer(_configManager.TimerTable().At(id), duration);
    return NullVar::Instance();
}

VarPtr RemoveTimerCommand::Run(UserEntity& user, const Arguments& arguments) const {
    user.TimerContainer().RemoveTimer(arguments.Row("timerId", _configManager.TimerTable()));
    return NullVar::Instance();
}

VarPtr SetBuildingCommand::Run(UserEntity& user, const Arguments& arguments) const {
    user.Building().SetBuilding(&arguments.Row("buildingId", _configManager.BuildingTable()));
    return NullVar::Instance();
}

VarPtr SetLocationCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto& location = arguments.Row("locationId", _configManager.LocationTable());
    const auto* current = user.Location().Config();
    // There may be no current location yet, hence the null check. Keys are compared, so naming the
    // present location again does not run SetLocation a second time.
    if (!current || current->Key != location.Key) user.Location().SetLocation(location);
    return NullVar::Instance();
}

// There are three outcomes: an effect that is not active is created, an active one that can expire
// is prolonged, and an active one without an expiry is an error. A second entity with the same key
// is therefore not added here.
VarPtr AddEffectCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto& config = arguments.Row("effectId", _configManager.EffectTable());
    auto& effects = user.EffectContainer();
    if (const auto active = effects.Find(config.Key)) {
        // Null when the configured behaviour is not one that expires, which leaves no duration to
        // prolong by.
        const auto* expiry = config.Behaviour.As<IEffectBehaviourExpireConfig>();
        if (!expiry)
            throw Error("Can't add effect [" + config.Key + "]: similar effect exist and cannot be prolonged!");
        // Prolongs by the full configured duration, however much time the active effect has left.
        effects.ProlongEffect(active, expiry->Duration);
    } else {
        effects.AddEffect(_service.Create(config));
    }
    return NullVar::Instance();
}

VarPtr RemoveEffectCommand::Run(UserEntity& user, const Arguments& arguments) const {
    // Only the key is used, but going through the table makes an unknown id fail here.
    user.EffectContainer().RemoveEffect(arguments.Row("effectId", _configManager.EffectTable()).Key);
    return NullVar::Instance();
}

VarPtr TriggerCommand::Run(UserEntity&, const Arguments& arguments) const {
    const auto id = arguments.String("triggerId");
    const auto count = arguments.Integer("count");
    _service.Trigger(&_configManager.TriggerTable().At(id), count);
    return NullVar::Instance();
}

VarPtr ShowDialogCommand::Run(UserEntity& user, const Arguments& arguments) const {
    const auto* dialog = FindOpenableDialog(_configManager, arguments.String("dialogId"));
    // Set in either case: without an openable dialog the id becomes empty, so the previous one
    // does not linger. The start event below is sent only for a dialog that was found.
    user.SetDialogId(dialog ? dialog->Key : "");
    if (dialog) _service.SendEvent("dialogue", {{"name", dialog->Key}, {"action", "start"}});
    return NullVar::Instance();
}

VarPtr ShowLackOfGoldMetaCommand::Run(const Arguments& arguments) const {
    const auto currencyId = arguments.String("currencyId");
    // Despite its name, this argument holds a quantity, the amount that the player is short of.
    const auto missing = arguments.BigInteger("amountId");
    _uiRequests.AddConfig(ChoosePackWithHard(_configManager, currencyId, missing).Offer);
    return NullVar::Instance();
}

} // namespace wardwell
