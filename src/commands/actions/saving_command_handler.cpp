/*
 * Turns each call into a command run, in nearly all cases followed by a save. A method packs its
 * parameters into the fields of the command's DTO, and Run passes them to the game's
 * ProcessCommand and then calls Save on the saver. Two methods differ: ShowLackOfGoldPopup
 * processes its command without a save, and FireTrigger may do nothing. The command headers are
 * included in full here since the class header only declares those types.
 */
#include "commands/actions/saving_command_handler.h"

#include <string>

#include "commands/actions/offers/lack_of_gold_action.h"
#include "commands/actions/offers/offer_actions.h"
#include "commands/actions/offline/offline_actions.h"
#include "commands/actions/progress/progress_actions.h"
#include "commands/actions/rooms/boost_actions.h"
#include "commands/actions/rooms/construction_actions.h"
#include "commands/actions/rooms/facility_actions.h"
#include "commands/actions/rooms/upgrade_actions.h"
#include "commands/actions/staff/staff_actions.h"
#include "model/game/game_entity.h"
#include "model/services/game_saver.h"

namespace wardwell {

// The fields are passed on in call order as a braced list that initialises the command's DTO, so
// their order must match the DTO's fields. For example, CompleteFrame("a", 7) hands over {"a", 7}.
// Since only this source file uses the template, it can be defined here rather than in the header.
template <class Command, class... Fields>
void CommandHandler::Run(Command& command, const Fields&... fields) {
    // With no fields the one-argument form is called. The constexpr test drops the other branch at
    // compile time, so each instantiation needs just the call it uses.
    if constexpr (sizeof...(Fields) == 0)
        _game.ProcessCommand(command);
    else
        _game.ProcessCommand(command, {fields...});
    // Reached only when ProcessCommand returns normally; an exception from it leaves before the
    // save.
    _saver.Save();
}

void CommandHandler::BuyRoom(std::string_view roomConfigId) {
    // The view is copied into a std::string explicitly, as it does not convert to one by itself.
    // The 0 stands where BuyRoomGold passes its price to the same command object.
    Run(_buyRoom, std::string(roomConfigId), 0);
}

void CommandHandler::BuyRoomGold(std::string_view roomConfigId, const BigInteger& price) {
    Run(_buyRoom, std::string(roomConfigId), price);
}

void CommandHandler::CompleteFrame(std::string_view roomConfigId, std::int64_t instanceId) {
    Run(_completeFrame, std::string(roomConfigId), instanceId);
}

void CommandHandler::SpeedUpFrameByGold(std::string_view roomConfigId, const BigInteger& price) {
    Run(_speedUpFrameByGold, std::string(roomConfigId), price);
}

void CommandHandler::SpeedUpFrameByAds(std::string_view roomConfigId) {
    Run(_speedUpFrameByAds, std::string(roomConfigId), 0);
}

void CommandHandler::UpgradeCabinetTimer(std::int64_t cabinetId) {
    Run(_upgradeCabinetTimer, cabinetId);
}

void CommandHandler::UpgradeCabinetDevicesCount(std::int64_t cabinetId) {
    Run(_upgradeCabinetDevicesCount, cabinetId);
}

void CommandHandler::UpgradeCabinetLevel(std::int64_t cabinetId) {
    Run(_upgradeCabinetLevel, cabinetId);
}

void CommandHandler::BuyRoomAtReceptionCommand(std::int64_t receptionId, int roomIndex) {
    Run(_buyRoomAtReception, receptionId, roomIndex);
}

void CommandHandler::TakeIncomeDrugStore(std::int64_t drugStoreId, const PricePair& timeReward) {
    Run(_takeIncomeDrugStore, drugStoreId, timeReward);
}

void CommandHandler::BoostCabinet(std::string_view cabinetTypeId) {
    Run(_boostCabinet, std::string(cabinetTypeId));
}

void CommandHandler::BoostCabinetForPrice(std::string_view cabinetTypeId) {
    Run(_boostCabinetForPrice, std::string(cabinetTypeId));
}

void CommandHandler::UpgradeParkingDevicesCount(std::int64_t cabinetId) {
    Run(_upgradeParkingDevicesCount, cabinetId);
}

void CommandHandler::MoveToLocation(std::string_view locationId) {
    Run(_moveToLocation, std::string(locationId));
}

void CommandHandler::FireTrigger(const TriggerConfig* triggerConfig) {
    // A null config is dropped here, so neither the command nor the save runs.
    if (triggerConfig) Run(_fireTrigger, triggerConfig);
}

void CommandHandler::CompleteQuest(std::string_view questId) {
    Run(_completeQuest, std::string(questId));
}

void CommandHandler::MarkCriteriaQuestComplete(std::string_view configKey) {
    Run(_markCriteriaQuestComplete, std::string(configKey));
}

void CommandHandler::FinishCurrentDialog() {
    Run(_finishCurrentDialog);
}

void CommandHandler::TakeOfflineHardReward() {
    Run(_takeOfflineHardReward);
}

void CommandHandler::TakeOfflineReward() {
    Run(_takeOfflineReward);
}

void CommandHandler::TakeOfflineAdsReward() {
    Run(_takeOfflineAdsReward);
}

void CommandHandler::MinerTakeReward() {
    Run(_minerTakeReward);
}

void CommandHandler::BuyOfferWithTimePrice(std::string_view shopOfferConfigId, const PricePair& timePrice) {
    // The last two fields are both PricePair: the time reward comes first, then the time price. A
    // swap would still compile, so keep the order. A default PricePair fills the one that is not
    // used.
    Run(_buyOffer, std::string(shopOfferConfigId), PricePair(), timePrice);
}

void CommandHandler::BuyOfferWithTimeReward(std::string_view shopOfferConfigId, const PricePair& timeReward) {
    Run(_buyOffer, std::string(shopOfferConfigId), timeReward, PricePair());
}

void CommandHandler::BuyOffer(std::string_view shopOfferConfigId) {
    Run(_buyOffer, std::string(shopOfferConfigId), PricePair(), PricePair());
}

void CommandHandler::SetStaffToRoom(std::string_view staffId, const IRoomConfig* roomConfig) {
    Run(_setStaffToRoom, std::string(staffId), roomConfig);
}

void CommandHandler::AssignStaff(std::string_view staffId, const IRoomConfig* roomConfig) {
    Run(_assignStaff, std::string(staffId), roomConfig);
}

void CommandHandler::SetStaffAsDirector(std::string_view staffId) {
    Run(_setStaffAsDirector, std::string(staffId));
}

void CommandHandler::GrabReward(const ShopOfferConfig& config, const PricePair& timeReward) {
    Run(_grabReward, &config, timeReward);
}

void CommandHandler::UseBonusCoupon(const BonusCouponConfig& config) {
    Run(_useBonusCoupon, &config);
}

void CommandHandler::ShowLackOfGoldPopup(std::string_view currency, const BigInteger& amount,
                                         const AnalyticsParameters& analyticsParameters) {
    // Calls ProcessCommand directly rather than through Run, so showing the popup triggers no save
    // from here.
    _game.ProcessCommand(_showLackOfGoldPopup, {std::string(currency), amount, analyticsParameters});
}

} // namespace wardwell
