/*
 * Sets up a headless game on the shipped configuration and can replay a player's return after an
 * absence. WireShippedHospital, handed to the base constructor, gives the container a fixture
 * floor plan, default contexts and empty commands. The constructor body then adds the folder of
 * common configs.
 */
#include "support/headless/shipped_hospital.h"

#include "commands/actions/command_handler.h"
#include "commands/actions/offline/offline_actions.h"
#include "commands/language/processor.h"
#include "commands/vocabulary/logic/flow_commands.h"
#include "startup/headless/vocabulary.h"
#include "support/headless/fixture_way_points.h"

namespace wardwell {
namespace {

void LayOutShippedGrounds(FixtureWayPoints& plan) {
    constexpr auto Corridor = FixtureWayPoints::Corridor;
    plan.Connect("spawn", "visitorSpot", Corridor);
    for (const auto* next : {"Slot_101", "Slot_102", "Slot_103", "Exit"}) plan.Connect("visitorSpot", next, Corridor);
    plan.Connect("carSpawn", "ambulanceStop", Corridor);
    plan.Connect("ambulanceStop", "Exit", Corridor);
    plan.Stretch(8);
}

void WireShippedHospital(Container& container) {
    // The factory keeps a reference to the container, which must therefore outlive it. The plan is
    // laid out before it is handed over, so nobody gets one without its connections.
    container.BindFactory<FixtureWayPoints, IWayPointResolver>([&container] {
        auto plan = container.Instantiate<FixtureWayPoints>();
        LayOutShippedGrounds(*plan);
        return plan;
    });

    auto& processor = container.Resolve<Processor>();
    // With no camera or UI object here, both contexts lead to the processor itself.
    for (const auto context : {ContextNames::Camera, ContextNames::UI})
        processor.AddDefaultContext(context, ContextObject::Of(processor));
    for (const auto* name : {"analyticsADBoostX2", "cameraFocusOnTarget", "showBuildingTabWindowManagement",
                             "tryShowRateUsPopup", "tutorialStepFinished", "unitCureIllness", "unitPlayCurseVfx"})
        Vocabulary(container).Add<NothingCommand>(name);
}

} // namespace

ShippedHospital::ShippedHospital() : HeadlessGame("{}", WireShippedHospital) {
    Configs.Storage->AddFolder("content/Data/Configs/common");
}

// The order matters: the absence is caught up in the reloaded game, and only then is there a
// reward to take for it.
void ShippedHospital::ComeBackAfter(std::int64_t absence) {
    Reload();
    Game().ProcessCommand(Get<CatchUpOfflineTicksCommand>(), CatchUpOfflineTicksCommandDto{absence});
    Get<ICommandHandler>().TakeOfflineReward();
}

} // namespace wardwell
