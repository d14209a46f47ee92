#include "startup/game_entity_factory.h"

#include "app/lifecycle/saved_game_store.h"
#include "app/loading/profiler/load_profiler_service.h"
#include "base/log.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/game/game_entity.h"
#include "model/notifications/notification_interfaces.h"
#include "model/save/decoder_factories.h"
#include "model/save/json_decoder.h"
#include "model/save/readers/fake_decoders.h"
#include "model/scripting/processor.h"
#include "model/services/analytics_service.h"
#include "platform/vendor/reporting.h"

namespace wardwell {
namespace {

/// The failure to read the first table of the game that cannot be read; none when all can.
std::exception_ptr UnreadableTable(const IConfigManagerExtended& tables) {
    try {
        tables.ReadEveryFile();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace

void GameEntityFactory::Create(const std::function<void(std::unique_ptr<GameEntity>)>& gameEntitySetter) {
    _loadProfiler.SendTechnicalAnalytic("game_entity_factory_init");
    const GameEntity::Factory factory(_notificationCenter, _user, _audio);
    _loadProfiler.SendTechnicalAnalytic("loading_save");
    const auto document = _store.Read();
    const auto save = document ? ParseSave(*document) : nullptr;

    std::unique_ptr<GameEntity> created;
    bool needBornBonus = false;
    try {
        const std::unique_ptr<IGameEntityDecoder> decoder =
            save ? _decoderFactory.Decode(save) : std::make_unique<GameEntityBornPlayerDecoder>(_utcClock);
        created = factory.CreateFromDecoder(*decoder);
        needBornBonus = decoder->NeedBornBonus();
        if (save && GameEntityDecoderFactory::IsFirstLayout(save)) KeepOldLayout(*document);
    } catch (...) {
        FailToDecode(std::current_exception(), save != nullptr);
    }

    auto& game = *created;
    _loadProfiler.SendTechnicalAnalytic("set_game_entity");
    gameEntitySetter(std::move(created));
    _processor.SetDefaultGameContext(&game);
    RunStartBonuses(needBornBonus);
    game.FinalizeNextTick();
    _clock.SetClock(game);
    _notificationCenter.FireAll();
}

std::shared_ptr<const IDecoder> GameEntityFactory::ParseSave(const std::string& document) {
    try {
        return JsonDecoder::Parse(document);
    } catch (const JsonError& error) {
        _store.KeepUnreadable(document);
        _analytics.SendEvent("loading_save_failed");
        const auto message = "Exception while loading the game: " + error.Message();
        _crashReporter.CaptureMessage(message);
        Log::Error(message);
        return nullptr;
    }
}

void GameEntityFactory::KeepOldLayout(const std::string& document) {
    // Of an old game only the bought gold lives on; the rest is kept, as it may be a newer game with one bad value.
    const auto key = _store.KeepUnreadable(document);
    Log::Warning(
        "The saved game has an old layout and starts anew with the gold that was bought; its text is kept as " + key);
}

void GameEntityFactory::FailToDecode(const std::exception_ptr& error, bool fromSave) {
    _crashReporter.CaptureMessage("Exception while p[arsing loaded game: " + ErrorMessage(error));
    // Whether the handlers swallow the error or not, there is no game, and a new one would overwrite the old.
    auto cause = error;
    try {
        _handlersContainer.Handle(error);
    } catch (...) {
        cause = std::current_exception();
    }
    throw UnloadableSaveError(WhatFailed(error, fromSave), cause);
}

std::string GameEntityFactory::WhatFailed(const std::exception_ptr& error, bool fromSave) const {
    if (!fromSave) return "The game could not start: " + ErrorMessage(error);
    // A save names rows of many tables, and a table that cannot be read is no fault of the save.
    if (const auto table = UnreadableTable(_configManager))
        return Format(
            "A table of the game could not be read: {0}\nYour saved game has not been changed, and lies in {1}",
            ErrorMessage(table), _store.Location());
    return Format("Your saved game could not be loaded: {0}\nIt has not been changed, and lies in {1}",
                  ErrorMessage(error), _store.Location());
}

void GameEntityFactory::RunStartBonuses(bool needBornBonus) {
    const auto& constant = _configManager.Constant();
    if (needBornBonus) {
        _loadProfiler.SendTechnicalAnalytic("execute_born_bonus");
        _processor.Execute(constant.BornBonusIdRef());
    }
    _loadProfiler.SendTechnicalAnalytic("execute_game_start_bonus");
    _processor.Execute(constant.GameStartBonusIdRef());
}

} // namespace wardwell
