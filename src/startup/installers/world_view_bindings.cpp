/*
 * Binds what presents the hospital: input, camera and sound, then buildings, rooms, units and the
 * art components. BindWorldViews fetches the ComponentRegistry once and hands it to a helper for
 * each area. Four of the helpers bind their area's services next to its components, and the last
 * adds component names only. Two bindings do their work on request: the camera's audio sources are
 * looked up in the scene, and the cosmetic random generator takes its seed from the launch
 * options.
 */
#include <random>

#include "app/util/animation_integer_controller.h"
#include "app/util/art_data.h"
#include "app/util/social_sdk_init.h"
#include "base/container.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "platform/launch_options.h"
#include "startup/installers/service_bindings.h"
#include "world/audio/audio_manager.h"
#include "world/audio/main_camera_audio_sources.h"
#include "world/camera/camera_service.h"
#include "world/camera/camera_target.h"
#include "world/camera/canvas_look_at_camera.h"
#include "world/camera/input_service.h"
#include "world/camera/main_camera.h"
#include "world/vfx/base_vfx_view.h"
#include "world/vfx/vfx_animation_controller.h"
#include "world/views/appearance/cosmetic_random.h"
#include "world/views/appearance/random_appearance.h"
#include "world/views/building/building_service.h"
#include "world/views/building/construction_scenery.h"
#include "world/views/building/portal_view.h"
#include "world/views/devices/cabinet_device_progress_view.h"
#include "world/views/devices/cabinet_device_view.h"
#include "world/views/hints/hint_resolver.h"
#include "world/views/hints/world_hint_views.h"
#include "world/views/rooms/cabinet_view.h"
#include "world/views/rooms/drug_store_view.h"
#include "world/views/rooms/frame_view.h"
#include "world/views/rooms/parking_entity_view.h"
#include "world/views/rooms/reception_view.h"
#include "world/views/units/animation_offset_randomizer.h"
#include "world/views/units/curability_watch.h"
#include "world/views/units/disease_widgets.h"
#include "world/views/units/unit_service.h"
#include "world/views/units/unit_triggers.h"

namespace wardwell {
namespace {

void BindStartScene(Container& container, ComponentRegistry& components) {
    container.BindEach<InputService, CameraService, CameraTargetsContainer, AudioManager>();
    // This object is found and not made: the lambda returns a reference to a component that
    // already stands in the scene, and the scene remains its owner. A request made before such a
    // component exists finds nothing, so it has to wait until the scene has been instantiated.
    container.BindMethod<MainCameraAudioSources>([&container]() -> MainCameraAudioSources& {
        // The search can come back empty, so its result passes through Required, with words that
        // tell which object was sought.
        return Required(container.Resolve<Scene>().FindComponent<MainCameraAudioSources>(),
                        "The main camera's audio sources");
    });
    components.Add<MainCamera>("MainCamera", "cameraPivot");
    // The same class is registered as a component, since the scene has to create it before the
    // lookup above can find it.
    components.Add<MainCameraAudioSources>("MainCameraAudioSources");
    components.Add<SocialSdkInit>("SocialSdkInit");
}

// BuildingService and HintResolver are bound behind interfaces, so their users can ask for
// IBuildingSlotProvider or IHintResolver without including the views.
void BindBuildingViews(Container& container, ComponentRegistry& components) {
    container.Bind<BuildingService, IBuildingSlotProvider>();
    container.Bind<HintResolver, IHintResolver>();
    components.Add<BuildingView>("BuildingView");
    components.Add<BuildingViewConfig>("BuildingViewConfig");
    components.Add<BuildingButtonView>("BuildingButtonView");
    components.Add<BuildingFoundationView>("BuildingFoundationView");
    components.Add<PortalView>("PortalView");
    components.Add<PortalEntityView>("PortalEntityView");
    components.Add<CameraTarget>("CameraTarget", "targetName");
    components.Add<CameraTargetHintView>("CameraTargetHintView");
}

void BindRoomViews(Container& container, ComponentRegistry& components) {
    // No interface is given, so RoomService is requested by its own class.
    container.Bind<RoomService>();
    components.Add<CabinetView>("CabinetView");
    components.Add<FrameView>("FrameView");
    components.Add<ReceptionView>("ReceptionView");
    components.Add<DrugStoreView>("DrugStoreView");
    components.Add<ParkingEntityView>("ParkingEntityView");
    components.Add<RoomHintView>("RoomHintView");
    components.Add<CabinetDeviceView>("CabinetDeviceView");
    components.Add<CabinetDeviceProgressView>("CabinetDeviceProgressView", "fillImage");
    components.Add<ParkingDeviceView>("ParkingDeviceView");
}

void BindUnitViews(Container& container, ComponentRegistry& components) {
    container.Bind<UnitService, IUnitFinder>();
    container.Bind<CurabilityWatch>();
    // Looks take their random numbers from a generator separate from IRandom in MainInstaller.
    // Drawing an appearance therefore does not advance the game's own sequence, and a seeded run
    // keeps its outcome whether or not views draw from this one. If both shared a generator, one
    // more random look would shift every later draw of the game.
    container.BindFactory<CosmeticRandom>([&container] {
        const auto& seed = container.Resolve<LaunchOptions>().Seed;
        // With a seed of 7, for example, both generators start from 7 but advance independently.
        // Without a seed, each takes its own number from the random device.
        return std::make_unique<CosmeticRandom>(SeededRandom(seed ? *seed : std::random_device()()));
    });
    components.Add<UnitView>("UnitView");
    components.Add<AnimationOffsetRandomizer>("AnimationOffsetRandomizer");
    components.Add<AppearanceConfig>("AppearanceConfig");
    components.Add<AppearanceHolder>("AppearanceHolder");
    // The string matches the class name letter for letter, as in the other entries here; a change
    // of spelling must take in both, along with whatever refers to the name.
    components.Add<NextAppearence>("NextAppearence", "nextAppearances");
    components.Add<RandomAppearance>("RandomAppearance");
    components.Add<RandomAppearanceSimple>("RandomAppearanceSimple");
    components.Add<UnitIllnessWidgetTrigger>("UnitIllnessWidgetTrigger");
    components.Add<UnitOfferVipTrigger>("UnitOfferVipTrigger");
    components.Add<DiseaseWidgetView>("DiseaseWidgetView");
    components.Add<DiseaseWidgetWorldWarning>("DiseaseWidgetWorldWarning");
}

// Needs no container, because these components bring no service with them. The two VFX views are
// separate classes and so repeat the same second string.
void RegisterArtComponents(ComponentRegistry& components) {
    components.Add<BaseVFXView>("BaseVFXView", "particleSystem");
    components.Add<MoneyVFXView>("MoneyVFXView", "particleSystem");
    components.Add<VFXAnimationController>("VFXAnimationController");
    components.Add<CanvasLookAtCamera>("CanvasLookAtCamera");
    components.Add<AnimationIntegerController>("AnimationIntegerController");
    components.Add<AnimatorControllerDatabase>("AnimatorControllerDatabase");
    components.Add<IdlerDataBase>("IdlerDataBase");
}

} // namespace

void BindWorldViews(Container& container) {
    // The registry is resolved at once, so it must be available before WorldInstaller calls this
    // function. The helpers share this one reference.
    auto& components = container.Resolve<ComponentRegistry>();
    BindStartScene(container, components);
    BindBuildingViews(container, components);
    BindRoomViews(container, components);
    BindUnitViews(container, components);
    RegisterArtComponents(components);
}

} // namespace wardwell
