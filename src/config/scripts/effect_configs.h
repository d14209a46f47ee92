#pragma once

#include "config/members.h"
#include "config/staff/skill_configs.h"

namespace wardwell {

/// An effect's life of `Duration` milliseconds, lengthened by an optional skill.
struct IEffectBehaviourExpireConfig : IConfig {
    std::int32_t Duration = 0;
    Id<SkillConfig> AdditiveSkillId;

    const SkillConfig* AdditiveSkillIdRef() const { return AdditiveSkillId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Ends a fixed time after the effect starts.
struct EffectBehaviourExpireConfig final : Config<"effectBehaviourExpire", IEffectBehaviourExpireConfig> {};

/// Ends after a fixed time, with the additive skill taken for one room type.
struct EffectBehaviourExpireForRoomConfig final : Config<"effectBehaviourExpireForRoom", IEffectBehaviourExpireConfig> {
    Id<RoomTypeConfig> AssociatedRoomType;

    const RoomTypeConfig* AssociatedRoomTypeRef() const { return AssociatedRoomType.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Runs a bonus whenever a player timer is up.
struct EffectBehaviourTimerConfig final : Config<"effectBehaviourTimer"> {
    Id<TimerConfig> TimerId;
    Id<BonusConfig> BonusId;
    bool SuspendWhenTimerDone = false;

    const TimerConfig* TimerIdRef() const { return TimerId.Resolve(); }
    const BonusConfig* BonusIdRef() const { return BonusId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Shows a visual effect on the cabinets of one type.
struct EffectDeviceVfxConfig final : Config<"effectDeviceVfx"> {
    Id<ResourceConfig> VfxResource;
    Id<CabinetTypeConfig> CabinetTypeId;

    const ResourceConfig* VfxResourceRef() const { return VfxResource.Resolve(); }
    const CabinetTypeConfig* CabinetTypeIdRef() const { return CabinetTypeId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Shows a visual effect on the rooms of one type.
struct EffectRoomVfxConfig final : Config<"effectRoomVfx"> {
    Id<ResourceConfig> VfxResource;
    Id<RoomTypeConfig> RoomTypeId;

    const ResourceConfig* VfxResourceRef() const { return VfxResource.Resolve(); }
    const RoomTypeConfig* RoomTypeIdRef() const { return RoomTypeId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// Shows the effect's remaining time on the HUD.
struct EffectHudTimerConfig final : Config<"effectHudTimer"> {
    Id<ResourceConfig> IconResourceId;
    Id<LocalizationConfig> EffectNameLocatizationId;

    const ResourceConfig* IconResourceIdRef() const { return IconResourceId.Resolve(); }
    const LocalizationConfig* EffectNameLocatizationIdRef() const { return EffectNameLocatizationId.Resolve(); }
    void Read(FieldReader& read) override;
};

/// A timed or lasting modifier of the player's skills.
struct EffectConfig final : Config<"effect"> {
    std::string Key;
    std::string Title;
    std::vector<SkillValueConfig> Skills;
    std::vector<SkillValueConfig> SkillsForEarnCalculation;
    ListOf<EffectDeviceVfxConfig, EffectRoomVfxConfig, EffectHudTimerConfig> Components;
    OneOf<EffectBehaviourExpireConfig, EffectBehaviourExpireForRoomConfig, EffectBehaviourTimerConfig> Behaviour;

    void Read(FieldReader& read) override;
};

} // namespace wardwell
