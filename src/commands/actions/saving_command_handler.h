/*
 * Gives ICommandHandler a concrete form in which each action has a method with a command object
 * behind it. The handler holds only references: the game that processes commands, the saver, and
 * one instance of each command, reused from call to call. Calls come in through the interface, and
 * Run, defined in the source file, carries nearly all of them to the game and then to the saver.
 * Some actions share a command and differ only in the fields they pass, such as the room purchases
 * and the shop offers.
 */
#pragma once

#include "commands/actions/command_handler.h"

namespace wardwell {

// Declared rather than included, since the class only stores references to these types. That keeps
// the command headers out of files that include this one; the source file includes the full
// definitions to run them.
class GameEntity;
class IGameSaver;
class AssignStaffCommand;
class BoostCabinetCommand;
class BoostCabinetForPriceCommand;
class BuyOfferCommand;
class BuyRoomCommand;
class BuyRoomAtReceptionCommand;
class CompleteFrameCommand;
class CompleteQuestCommand;
class FinishCurrentDialogCommand;
class FireTriggerCommand;
class GrabRewardCommand;
class MarkCriteriaQuestCompleteCommand;
class MinerTakeRewardCommand;
class MoveToLocationCommand;
class SetStaffAsDirectorCommand;
class SetStaffToRoomCommand;
class ShowLackOfGoldPopupCommand;
class SpeedUpFrameByAdsCommand;
class SpeedUpFrameByGoldCommand;
class TakeIncomeDrugStoreCommand;
class TakeOfflineAdsRewardCommand;
class TakeOfflineHardRewardCommand;
class TakeOfflineRewardCommand;
class UpgradeCabinetDevicesCountCommand;
class UpgradeCabinetLevelCommand;
class UpgradeCabinetTimerCommand;
class UpgradeParkingDevicesCountCommand;
class UseBonusCouponCommand;

/// Runs each player action's command through the game root, then saves.
class CommandHandler final : public ICommandHandler {
public:
    // Takes each dependency by reference and owns none, so the game, the saver and the commands
    // must outlive the handler. Each parameter has its own type, so two commands passed in the
    // wrong order do not compile. The initialiser list follows the order in which the members are
    // declared, which is the order C++ initialises them in; a new command belongs at the same
    // place in both.
    CommandHandler(GameEntity& game, IGameSaver& saver, BuyRoomCommand& buyRoom, CompleteFrameCommand& completeFrame,
                   SpeedUpFrameByGoldCommand& speedUpFrameByGold, SpeedUpFrameByAdsCommand& speedUpFrameByAds,
                   UpgradeCabinetTimerCommand& upgradeCabinetTimer,
                   UpgradeCabinetDevicesCountCommand& upgradeCabinetDevicesCount,
                   UpgradeCabinetLevelCommand& upgradeCabinetLevel,
                   wardwell::BuyRoomAtReceptionCommand& buyRoomAtReception,
                   TakeIncomeDrugStoreCommand& takeIncomeDrugStore, BoostCabinetCommand& boostCabinet,
                   BoostCabinetForPriceCommand& boostCabinetForPrice,
                   UpgradeParkingDevicesCountCommand& upgradeParkingDevicesCount, MoveToLocationCommand& moveToLocation,
                   FireTriggerCommand& fireTrigger, CompleteQuestCommand& completeQuest,
                   MarkCriteriaQuestCompleteCommand& markCriteriaQuestComplete,
                   FinishCurrentDialogCommand& finishCurrentDialog, TakeOfflineHardRewardCommand& takeOfflineHardReward,
                   TakeOfflineRewardCommand& takeOfflineReward, TakeOfflineAdsRewardCommand& takeOfflineAdsReward,
                   MinerTakeRewardCommand& minerTakeReward, BuyOfferCommand& buyOffer,
                   SetStaffToRoomCommand& setStaffToRoom, AssignStaffCommand& assignStaff,
                   SetStaffAsDirectorCommand& setStaffAsDirector, GrabRewardCommand& grabReward,
                   UseBonusCouponCommand& useBonusCoupon, ShowLackOfGoldPopupCommand& showLackOfGoldPopup)
        : _game(game),
          _saver(saver),
          _buyRoom(buyRoom),
          _completeFrame(completeFrame),
          _speedUpFrameByGold(speedUpFrameByGold),
          _speedUpFrameByAds(speedUpFrameByAds),
          _upgradeCabinetTimer(upgradeCabinetTimer),
          _upgradeCabinetDevicesCount(upgradeCabinetDevicesCount),
          _upgradeCabinetLevel(upgradeCabinetLevel),
          _buyRoomAtReception(buyRoomAtReception),
          _takeIncomeDrugStore(takeIncomeDrugStore),
          _boostCabinet(boostCabinet),
          _boostCabinetForPrice(boostCabinetForPrice),
          _upgradeParkingDevicesCount(upgradeParkingDevicesCount),
          _moveToLocation(moveToLocation),
          _fireTrigger(fireTrigger),
          _completeQuest(completeQuest),
          _markCriteriaQuestComplete(markCriteriaQuestComplete),
          _finishCurrentDialog(finishCurrentDialog),
          _takeOfflineHardReward(takeOfflineHardReward),
          _takeOfflineReward(takeOfflineReward),
          _takeOfflineAdsReward(takeOfflineAdsReward),
          _minerTakeReward(minerTakeReward),
          _buyOffer(buyOffer),
          _setStaffToRoom(setStaffToRoom),
          _assignStaff(assignStaff),
          _setStaffAsDirector(setStaffAsDirector),
          _grabReward(grabReward),
          _useBonusCoupon(useBonusCoupon),
          _showLackOfGoldPopup(showLackOfGoldPopup) {}

    void BuyRoom(std::string_view roomConfigId) override;
    // The price is supplied by the caller and handed to the command as it is; nothing here
    // compares it with the room's config.
    void BuyRoomGold(std::string_view roomConfigId, const BigInteger& price) override;
    void CompleteFrame(std::string_view roomConfigId, std::int64_t instanceId) override;
    void SpeedUpFrameByGold(std::string_view roomConfigId, const BigInteger& price) override;
    void SpeedUpFrameByAds(std::string_view roomConfigId) override;
    void UpgradeCabinetTimer(std::int64_t cabinetId) override;
    void UpgradeCabinetDevicesCount(std::int64_t cabinetId) override;
    void UpgradeCabinetLevel(std::int64_t cabinetId) override;
    // The method has the same name as the command class, so inside this class the plain name means
    // the method, and the type has to be written as wardwell::BuyRoomAtReceptionCommand.
    void BuyRoomAtReceptionCommand(std::int64_t receptionId, int roomIndex) override;
    void TakeIncomeDrugStore(std::int64_t drugStoreId, const PricePair& timeReward) override;
    void BoostCabinet(std::string_view cabinetTypeId) override;
    void BoostCabinetForPrice(std::string_view cabinetTypeId) override;
    void UpgradeParkingDevicesCount(std::int64_t cabinetId) override;
    void MoveToLocation(std::string_view locationId) override;
    void FireTrigger(const TriggerConfig* triggerConfig) override;
    void CompleteQuest(std::string_view questId) override;
    void MarkCriteriaQuestComplete(std::string_view configKey) override;
    void FinishCurrentDialog() override;
    void TakeOfflineHardReward() override;
    void TakeOfflineReward() override;
    void TakeOfflineAdsReward() override;
    void MinerTakeReward() override;
    void BuyOfferWithTimePrice(std::string_view shopOfferConfigId, const PricePair& timePrice) override;
    void BuyOfferWithTimeReward(std::string_view shopOfferConfigId, const PricePair& timeReward) override;
    void BuyOffer(std::string_view shopOfferConfigId) override;
    // The staff member must be hired and of the Doctor type, and roomConfig goes through the
    // command's Required check. Whoever is found under the room's key is moved out of it first.
    void SetStaffToRoom(std::string_view staffId, const IRoomConfig* roomConfig) override;
    // roomConfig is read only when the staff member is a doctor with no room yet, and a null is
    // then an ArgumentError. For anyone else it is ignored, so an already placed doctor stays in
    // the present room even if another is passed.
    void AssignStaff(std::string_view staffId, const IRoomConfig* roomConfig) override;
    // Only hired staff of the Director type are accepted; the command clears the flag on the
    // current director before it sets the new one.
    void SetStaffAsDirector(std::string_view staffId) override;
    // Takes the config by reference, unlike FireTrigger, and passes its address on, so the command
    // receives a pointer that is not null. The config has to stay alive while the command runs.
    void GrabReward(const ShopOfferConfig& config, const PricePair& timeReward) override;
    void UseBonusCoupon(const BonusCouponConfig& config) override;
    void ShowLackOfGoldPopup(std::string_view currency, const BigInteger& amount,
                             const AnalyticsParameters& analyticsParameters) override;

private:
    // Only declared here: calls to it must sit in the source file that defines it, as other files
    // could not instantiate it.
    template <class Command, class... Fields>
    void Run(Command& command, const Fields&... fields);

    GameEntity& _game;
    // Save is called on it after the command has been processed, so the save comes after the
    // command's changes.
    IGameSaver& _saver;
    // Stands behind both BuyRoom and BuyRoomGold, so a change to its DTO affects both.
    BuyRoomCommand& _buyRoom;
    CompleteFrameCommand& _completeFrame;
    SpeedUpFrameByGoldCommand& _speedUpFrameByGold;
    SpeedUpFrameByAdsCommand& _speedUpFrameByAds;
    UpgradeCabinetTimerCommand& _upgradeCabinetTimer;
    UpgradeCabinetDevicesCountCommand& _upgradeCabinetDevicesCount;
    UpgradeCabinetLevelCommand& _upgradeCabinetLevel;
    wardwell::BuyRoomAtReceptionCommand& _buyRoomAtReception;
    TakeIncomeDrugStoreCommand& _takeIncomeDrugStore;
    BoostCabinetCommand& _boostCabinet;
    BoostCabinetForPriceCommand& _boostCabinetForPrice;
    UpgradeParkingDevicesCountCommand& _upgradeParkingDevicesCount;
    MoveToLocationCommand& _moveToLocation;
    FireTriggerCommand& _fireTrigger;
    CompleteQuestCommand& _completeQuest;
    MarkCriteriaQuestCompleteCommand& _markCriteriaQuestComplete;
    FinishCurrentDialogCommand& _finishCurrentDialog;
    TakeOfflineHardRewardCommand& _takeOfflineHardReward;
    TakeOfflineRewardCommand& _takeOfflineReward;
    TakeOfflineAdsRewardCommand& _takeOfflineAdsReward;
    MinerTakeRewardCommand& _minerTakeReward;
    // Serves BuyOffer, BuyOfferWithTimePrice and BuyOfferWithTimeReward, which differ only in
    // which PricePair field they fill.
    BuyOfferCommand& _buyOffer;
    SetStaffToRoomCommand& _setStaffToRoom;
    AssignStaffCommand& _assignStaff;
    SetStaffAsDirectorCommand& _setStaffAsDirector;
    GrabRewardCommand& _grabReward;
    UseBonusCouponCommand& _useBonusCoupon;
    ShowLackOfGoldPopupCommand& _showLackOfGoldPopup;
};

} // namespace wardwell
