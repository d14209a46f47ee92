#pragma once

#include "config/members.h"

namespace wardwell {

/// Points at a room in the world.
struct HintRoomTapConfig final : Config<"hintRoomTap"> {
    Id<RoomTypeConfig> RoomTypeId;
    Id<LocalizationConfig> LocalizationId;

    const RoomTypeConfig* RoomTypeIdRef() const { return RoomTypeId.Resolve(); }
    const LocalizationConfig* LocalizationIdRef() const { return LocalizationId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Points at a camera target in the world.
struct HintCameraTargetConfig final : Config<"hintCameraTarget"> {
    Id<CameraTargetConfig> CameraTargetId;

    const CameraTargetConfig* CameraTargetIdRef() const { return CameraTargetId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Points at a button of one department.
struct IHintCabinetConfig : IConfig {
    Id<CabinetTypeConfig> CabinetTypeId;

    const CabinetTypeConfig* CabinetTypeIdRef() const { return CabinetTypeId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Points at a department's level button.
struct HintCabinetUpgradeLevelConfig final : Config<"hintCabinetUpgradeLevel", IHintCabinetConfig> {};

/// Points at a department's device button.
struct HintCabinetUpgradeDeviceCountConfig final : Config<"hintCabinetUpgradeDeviceCount", IHintCabinetConfig> {};

/// Points at a department's work-time button.
struct HintCabinetUpgradeTimerLevelConfig final : Config<"hintCabinetUpgradeTimerLevel", IHintCabinetConfig> {};

/// Points at a department's change-staff button.
struct HintCabinetChangeStaffConfig final : Config<"hintCabinetChangeStaff", IHintCabinetConfig> {};

/// Points at a construction in the room list.
struct HintBuyConstructionConfig final : Config<"hintBuyConstruction"> {
    Id<ConstructionConfig> ConstructionId;

    const ConstructionConfig* ConstructionIdRef() const { return ConstructionId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Points at a nurse desk in the reception window.
struct HintBuyNurseRoomConfig final : Config<"hintBuyNurseRoom"> {
    Id<RoomTypeConfig> RoomTypeId;

    const RoomTypeConfig* RoomTypeIdRef() const { return RoomTypeId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Points at a location in the location list.
struct HintMoveToLocationConfig final : Config<"hintMoveToLocation"> {
    Id<LocationConfig> LocationId;

    const LocationConfig* LocationIdRef() const { return LocationId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Points at the choice in the staff window.
struct HintChooseStaffConfig final : Config<"hintChooseStaff"> {
    Id<StaffConfig> StaffId;

    const StaffConfig* StaffIdRef() const { return StaffId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Points at the parking's upgrade button.
struct HintParkingUpgradeLevelConfig final : Config<"hintParkingUpgradeLevel"> {};

/// Points at the HUD's move button.
struct HintHUDMoveButtonConfig final : Config<"hintHUDMoveButton"> {};

/// Points at the HUD's staff button.
struct HintHUDstaffConfig final : Config<"hintHUDstaff"> {};

/// Points at a chest.
struct HintChestTapConfig final : Config<"hintChestTap"> {};

/// Points at a treatment to buy.
struct HintBuyTherapyConfig final : Config<"hintBuyTherapy"> {
    Id<RoomTypeConfig> RoomTypeId;

    const RoomTypeConfig* RoomTypeIdRef() const { return RoomTypeId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Points at a building site's speed-up.
struct HintSpeedUpFrameConfig final : Config<"hintSpeedUpFrame"> {
    Id<ConstructionFrameConfig> ConstructionFrame;

    const ConstructionFrameConfig* ConstructionFrameRef() const { return ConstructionFrame.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Points at a staff member.
struct HintStaffManagerClickConfig final : Config<"hintStaffManagerClick"> {
    Id<StaffConfig> StaffId;

    const StaffConfig* StaffIdRef() const { return StaffId.Resolve(); }
    void Read(FieldReader& read) override;
};

} // namespace wardwell
