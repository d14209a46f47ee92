#pragma once

#include "config/members.h"
#include "config/quests/hint_configs.h"
#include "config/quests/quest_criteria_configs.h"

namespace wardwell {

/// The player completes the quest by hand.
struct QuestAutoCompleteNeverConfig final : Config<"questAutoCompleteNever"> {};

/// The quest completes itself once its criterion holds.
struct QuestAutoCompleteOptionsConfig final : Config<"questAutoCompleteOptions"> {
    bool CheckNoWindowOpen = false;

    void Read(FieldReader& read) override;
};

/// The criterion is remembered as met; the player takes the reward by hand.
struct QuestAutoCompleteMarkCriteriaConfig final : Config<"questAutoCompleteMarkCriteria"> {};

/// Opens a department's window.
struct QuestWindowTargetCabinetConfig final : Config<"questWindowTargetCabinet"> {
    Id<CabinetTypeConfig> TargetCabinetType;

    const CabinetTypeConfig* TargetCabinetTypeRef() const { return TargetCabinetType.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Opens the window of the reception or of the parking.
struct QuestWindowTargetRoomConfig final : Config<"questWindowTargetRoom"> {
    Id<RoomTypeConfig> TargetRoomType;

    const RoomTypeConfig* TargetRoomTypeRef() const { return TargetRoomType.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Opens the next construction or, when all are built, the move.
struct QuestWindowTargetMoveToConfig final : Config<"questWindowTargetMoveTo"> {};

/// Opens a page of the management window.
struct QuestMarketingWindowTargetConfig final : Config<"questMarketingWindowTarget"> {
    std::string MarketingWindowType;

    void Read(FieldReader& read) override;
};

/// The quest's start button moves the camera.
struct QuestCameraTargetConfig final : Config<"questCameraTarget"> {
    Id<CameraTargetConfig> CameraTargetId;
    std::int32_t CameraZoom = 0;

    const CameraTargetConfig* CameraTargetIdRef() const { return CameraTargetId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// The quest's start button opens a window.
struct QuestWindowTargetConfig final : Config<"questWindowTarget"> {
    OneOf<QuestWindowTargetCabinetConfig, QuestWindowTargetRoomConfig, QuestWindowTargetMoveToConfig,
          QuestMarketingWindowTargetConfig>
        WindowTargetType;

    void Read(FieldReader& read) override;
};

/// How a quest appears in the quest list.
struct QuestViewCommonConfig final : Config<"questViewCommon"> {
    std::int32_t Order = 0;
    bool ForceBooleanProgress = false;
    Id<LocalizationConfig> NameLocId;
    Id<LocalizationConfig> DescriptionId;
    Id<ResourceConfig> ImageIcon;
    Id<MoneyConfig> RewardMoneyId;
    std::int32_t RewardMoneyAmount = 0;

    const LocalizationConfig* NameLocIdRef() const { return NameLocId.Resolve(); }
    const LocalizationConfig* DescriptionIdRef() const { return DescriptionId.Resolve(); }
    const ResourceConfig* ImageIconRef() const { return ImageIcon.Resolve(); }
    const MoneyConfig* RewardMoneyIdRef() const { return RewardMoneyId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Keeps a quest out of the quest list.
struct QuestViewChestConfig final : Config<"questViewChest"> {};

/// A task for the player: when it is done, what it pays and how it is pointed at.
struct QuestConfig final : Config<"quest"> {
    std::string Key;
    std::string Title;
    std::string AnalyticsKey;
    OneOf<QuestCriteriaTriggerConfig, QuestCriteriaTriggerCountConfig, QuestCriteriaCabinetLevelConfig,
          QuestCriteriaParkingLevelConfig, QuestCriteriaCabinetDeviceCountConfig, QuestCriteriaParameterConfig,
          QuestCriteriaNurseCountConfig, QuestCriteriaTotalMoneyConfig, QuestCriteriaMoneyConfig,
          QuestCriteriaRestrictionConfig, QuestCriteriaSkillConfig, QuestCriteriaStaffConfig,
          QuestCriteriaStaffLevelConfig>
        Criteria;
    OneOf<QuestAutoCompleteNeverConfig, QuestAutoCompleteOptionsConfig, QuestAutoCompleteMarkCriteriaConfig>
        AutoComplete;
    ListOf<HintRoomTapConfig, HintCameraTargetConfig, HintCabinetUpgradeLevelConfig,
           HintCabinetUpgradeDeviceCountConfig, HintCabinetUpgradeTimerLevelConfig, HintCabinetChangeStaffConfig,
           HintBuyConstructionConfig, HintBuyNurseRoomConfig, HintMoveToLocationConfig, HintChooseStaffConfig,
           HintParkingUpgradeLevelConfig, HintHUDMoveButtonConfig, HintHUDstaffConfig, HintChestTapConfig,
           HintBuyTherapyConfig, HintSpeedUpFrameConfig, HintStaffManagerClickConfig>
        Hints;
    OneOf<QuestCameraTargetConfig, QuestWindowTargetConfig> QuestTarget;
    RawCommand CompleteBonus;
    std::vector<RawCommand> AdditionalBonuses;
    OneOf<QuestViewCommonConfig, QuestViewChestConfig> View;

    void Read(FieldReader& read) override;
};

/// A group of quests that start together.
struct QuestPackConfig final : Config<"questPack"> {
    std::string Key;
    std::string Title;
    IdList<QuestConfig> Quests;

    const std::vector<const QuestConfig*>& QuestsList() const { return Quests.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
