/*
 * Binds the headless model in one ordered run of groups that all add to the same container.
 * InstallTo is the entry: the clock and notifications come first, then the player's state and
 * skills, then rooms, commands, units, quests and spawning. For the root entity only the factory
 * and the decoder factories are bound, and the caller provides the entity itself.
 */
#include "startup/headless/model_installer.h"

#include "base/container.h"
#include "model/clock/clock.h"
#include "model/effects/effect_container.h"
#include "model/game/game_entity.h"
#include "model/game/user_entity.h"
#include "model/notifications/notification_center.h"
#include "model/player/analytics_data_storage.h"
#include "model/player/audio_entity.h"
#include "model/player/bonus_coupon_container.h"
#include "model/player/building_entity.h"
#include "model/player/location_entity.h"
#include "model/player/miner_entity.h"
#include "model/player/offline_reward_entity.h"
#include "model/player/parameter_container.h"
#include "model/player/timer_container.h"
#include "model/player/trigger_service.h"
#include "model/player/ui_request_container.h"
#include "model/save/decoder_factories.h"
#include "model/services/data_provider.h"
#include "model/skills/skill_resolver.h"
#include "model/staff/staff_container.h"
#include "model/wallet/wallet.h"
#include "startup/headless/command_bindings.h"
#include "startup/headless/room_bindings.h"
#include "startup/headless/unit_bindings.h"

namespace wardwell {
namespace {

void BindGameRoot(Container& container) {
    container.Bind<ClockWrapper, IClock>();
    container.Bind<NotificationCenter, INotificationCenter, INotificationCenterSender, INotificationCenterListener,
                   INotificationObserver>();
    container.BindEach<GameEntity::Factory, GameEntityDecoderFactory, UserEntityDecoderFactory>();
}

void BindPlayerState(Container& container) {
    container.BindEach<UserEntity, BuildingEntity, LocationEntity, Wallet, EffectContainer, UIRequestContainer,
                       ParameterContainer, TimerContainer, OfflineRewardEntity, MinerEntity, StaffContainer,
                       BonusCouponContainer, AnalyticsDataStorage, AudioEntity, TriggerService>();
    container.Bind<EffectFactory, EffectEntity::IFactory>();
    container.Bind<StaffEntityFactory, StaffEntity::IFactory>();
    // RoomContainer itself is bound later, by BindRooms. Code that asks for
    // IDataProvider<RoomContainer> is given this lazy provider.
    container.Bind<LazyDataProvider<RoomContainer>, IDataProvider<RoomContainer>>();
}

void BindSkills(Container& container) {
    container.Bind<SkillResolver>();
    // Code that asks for ISkillResolver gets LazySkillResolver, while the plain SkillResolver
    // above is bound under its own type only.
    container.Bind<LazySkillResolver, ISkillResolver>();
}

} // namespace

// BindCommands must stay ahead of BindSpawning, which enters names into the command table and so
// resolves it during installation.
void ModelInstaller::InstallTo(Container& container) {
    BindGameRoot(container);
    BindPlayerState(container);
    BindSkills(container);
    BindRooms(container);
    BindRoomActions(container);
    BindCommands(container);
    BindUnits(container);
    BindQuests(container);
    BindSpawning(container);
}

} // namespace wardwell
