/*
 * Plays a whole game through the WorldTest fixture and checks that what stands on the screen
 * agrees with the model behind it. A test sets the scene with bonuses, commands, taps or direct
 * changes to a container, lets time pass with Play, PlayUntil or Frames, and then compares views
 * with entities. Views are reached from the model side, by room slot or unit id. Several tests
 * keep a Handle to a scene object or effect, which turns false once that object is gone, and so
 * can tell a replaced object from one that was kept.
 */
#include "app/clock/clock_service.h"
#include "app/util/scene_object_instantiator.h"
#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "config/units/illness_configs.h"
#include "engine/animation/animator.h"
#include "engine/canvas/graphic.h"
#include "model/effects/effect_container.h"
#include "model/player/building_entity.h"
#include "model/quests/quest_container.h"
#include "model/rooms/drug_store_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"
#include "world/pathfinding/way_point_graph.h"
#include "world/pathfinding/waypoint_adjust_container.h"
#include "world/pathfinding/waypoint_adjusters.h"
#include "world/vfx/base_vfx_view.h"
#include "world/views/appearance/appearance_holder.h"
#include "world/views/building/building_service.h"
#include "world/views/devices/cabinet_device_progress_view.h"
#include "world/views/devices/cabinet_device_view.h"
#include "world/views/rooms/cabinet_view.h"
#include "world/views/units/disease_widgets.h"
#include "world/views/units/unit_view.h"
#include "world_test.h"

namespace wardwell {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

class Views : public WorldTest {
protected:
    // Looks the room object up afresh on each call, so a call made after the room was replaced
    // reaches the new devices, while a reference kept from before does not follow.
    const CabinetDeviceEntry& DeviceIn(Slot slot, std::size_t index = 0) {
        return ObjectIn(slot).Require<CabinetView>().Devices().at(index);
    }
    // Gives null when no view stands for the unit, which some tests expect once a unit has left.
    UnitView* ViewOf(std::int64_t unitId) { return Game.Get<IUnitFinder>().TryFindUnit(unitId); }
    bool Shows(std::string_view path) { return Game.Screen().Find(path) != nullptr; }

    // Watches the first device of the room only, and takes the patient from the id that the
    // device's view holds, so the unit is whichever one got there first.
    UnitPtr AwaitTreatment(Slot slot) {
        EXPECT_TRUE(Game.PlayUntil([&] { return DeviceIn(slot).DeviceView->IsBusy(); }, 120s));
        return Game.Get<UnitContainer>().GetById(DeviceIn(slot).DeviceView->UnitInstanceId());
    }

    // Takes the last entry of the container as the newcomer, which holds as long as later units
    // get higher ids.
    UnitPtr SendPatient() {
        RunBonus("walk_in");
        return Game.Get<UnitContainer>().Entities().rbegin()->second;
    }

    // The device has an appearance of its own that copies the patient lying on it; the list of
    // parts is empty while nobody does.
    const Names& LookOnDevice(Slot slot) {
        return DeviceIn(slot).DeviceView->Object().GetInChildren<AppearanceHolder>()->ActiveParts();
    }
};

TEST_F(Views, ATapOpensTheRoomsWindowAndADragDoesNot) {
    // The expected name for the checkup is the config key of its room, tier included; the other
    // two are the fixed names that the recorder writes.
    for (const auto& [slot, target, window] : {std::tuple{Checkup, "checkup", "checkup_1"},
                                               {Reception, "reception", "reception"},
                                               {Parking, "parking", "parking"}}) {
        LookAt(target);
        Game.Screen().Tap(ObjectIn(slot));
        // Taking the windows also empties the record, so each check sees just what the last
        // gesture opened.
        EXPECT_EQ(TakeOpenedWindows(), Names{window});
        // A finger that wobbles a little still taps; one that has begun to pan the view does not, however near.
        Game.Screen().Drag(ObjectIn(slot), {5, 0});
        EXPECT_EQ(TakeOpenedWindows(), Names{window});
        // With the 5 pixels above still a tap and 8 already a pan, these values pin the limit
        // between the two.
        for (const float pixels : {8.f, 9.5f, 40.f}) {
            Game.Screen().Drag(ObjectIn(slot), {pixels, 0});
            EXPECT_EQ(TakeOpenedWindows(), Names{}) << target << " dragged by " << pixels;
        }
    }
}

TEST_F(Views, ATapOnAVisitorAtTheDoorOpensTheirOffer) {
    // Searches the units anew on each call, so it serves both as the loop's condition and as the
    // way to the unit afterwards.
    const auto visitor = [&]() -> UnitPtr {
        for (const auto& [id, unit] : Game.Get<UnitContainer>().Entities())
            if (unit->UnitType().Key == "mayor" || unit->UnitType().Key == "vip") return unit;
        return nullptr;
    };
    // One round need not bring a mayor or a vip, so the bonuses are repeated until one is there,
    // twenty rounds at most.
    for (int attempt = 0; attempt < 20 && !visitor(); ++attempt) {
        RunBonus("visit_epidemic_declined");
        RunBonus("visits");
    }
    ASSERT_TRUE(visitor());
    Game.Play(10s);
    LookAt("reception");
    Game.Screen().Tap(ViewOf(visitor()->Id())->Object());
    // Either kind of visitor may have come, so the window's name is built from the unit's type: a
    // mayor gives "visit_mayor".
    EXPECT_EQ(TakeOpenedWindows(), Names{"visit_" + visitor()->UnitType().Key});
}

TEST_F(Views, TheGroundsFollowWhatIsBuilt) {
    GiveCoins();
    auto& actions = Game.Get<ICommandHandler>();
    EXPECT_TRUE(Shows("NorthRow") && Shows("SouthRowLawn") && !Shows("SouthRow"));
    actions.UpgradeParkingDevicesCount(RoomIn<IRoomEntity>(Parking)->InstanceId());
    Game.Frames();
    EXPECT_TRUE(Shows("SouthRow") && !Shows("SouthRowLawn") && Shows("UndergroundLawn"));

    EXPECT_TRUE(Shows("Plot_xray/Button"));
    actions.BuyRoom(Game.Get<IConfigManager>().ConstructionTable().At("xray").ConstructionFrame);
    // No frame is run after the purchase, so the plot has to swap its button for the foundation
    // within the command itself. The parking check above does allow a frame.
    EXPECT_TRUE(Shows("Plot_xray/Foundation") && !Shows("Plot_xray/Button"));
    EXPECT_TRUE(Game.PlayUntil([&] { return !Shows("Plot_xray/Foundation"); }));

    LookAt("ambulance_bay");
    Game.Screen().Tap("Portal");
    EXPECT_EQ(TakeOpenedWindows(), Names{"move"});
}

TEST_F(Views, ARoomIsPointedAtOnlyWhileAQuestHintsAtIt) {
    Game.Play(1.1s);
    // Counting the hints, and not just finding one, shows that no other room is pointed at.
    ASSERT_EQ(Game.Screen().FindAll("RoomTapHintView/Hint").size(), 1u);
    EXPECT_TRUE(Game.Screen().Get("RoomTapHintView/Hint").IsWithin(ObjectIn(Checkup)));
    Game.Get<QuestContainer>().CancelQuest("open_checkup");
    // The hint gets the same 1.1 seconds to go as it had to appear.
    Game.Play(1.1s);
    EXPECT_FALSE(Shows("RoomTapHintView/Hint"));
}

TEST_F(Views, AUnitFollowsItsLegAndFreezesWithTheClock) {
    const auto unit = SendPatient();
    Game.Play(1s);
    // A copy, so the numbers below stay those of this leg even if the unit starts another.
    const Movement leg = unit->Movement();
    // The share of the leg walked so far, by the game clock. A leg from tick 1000 to tick 3000 is
    // at (1500 - 1000) / (3000 - 1000) = 0.25 when the clock shows 1500. The position is then
    // compared exactly, so the view must work from the same clock and the same path.
    const float share = static_cast<float>(Game.Get<IClock>().NowTicks() - leg.StartAt) /
                        static_cast<float>(leg.FinishAt - leg.StartAt);
    UnitView& view = *ViewOf(unit->Id());
    EXPECT_TRUE(view.IsWalking());
    EXPECT_EQ(view.Object().Position(),
              Game.Get<IWayPointGraph>().FindTransition(leg.WayPointA, leg.WayPointB)->GetPositionOnPath(share));

    // Gathers the position and the animators' pose values into one value, so that a single
    // comparison covers both walking and animation.
    const auto snapshot = [&] {
        std::vector<float> values;
        for (const auto& piece : view.Object().GetInChildren<Animator>()->Poses())
            values.insert(values.end(), piece.Values.begin(), piece.Values.end());
        return std::pair{view.Object().Position(), values};
    };
    const PauseReason reason;
    Game.Get<ClockService>().Pause(reason);
    // Two frames pass before the first snapshot, so that what is still settling from the pause
    // does not count as movement.
    Game.Frames(2);
    const auto paused = snapshot();
    Game.Frames(10);
    EXPECT_EQ(snapshot(), paused);
    Game.Get<ClockService>().Resume(reason);
    Game.Frames(10);
    // Compared one by one, since the pair would already differ if only the position or only the
    // pose had moved on.
    EXPECT_NE(snapshot().first, paused.first);
    EXPECT_NE(snapshot().second, paused.second);
}

TEST_F(Views, APatientLiesOnTheDeviceWhileItsBarFillsThenPaysAndIsCured) {
    const auto unit = AwaitTreatment(Checkup);
    UnitView& view = *ViewOf(unit->Id());
    const auto& entry = DeviceIn(Checkup);
    const CabinetDevice& device = *entry.DeviceView->Entity();
    // Noted before the cure: it must match the copy on the device now, and differ from the unit's
    // look at the end.
    const Names sickLook = view.Appearance()->ActiveParts();
    // The unit's own view hides while the device shows the copy; otherwise the patient would be
    // seen twice.
    EXPECT_FALSE(view.IsVisible());
    EXPECT_EQ(LookOnDevice(Checkup), sickLook);
    EXPECT_TRUE(view.IllnessVfxView()->Object().IsWithin(entry.DeviceView->Object()));

    // Half the treatment in milliseconds. For one of 10000 the game plays 5000, the bar should
    // stand near 0.5, and the animator's TimeLeft, which counts in seconds, near 5. The tolerances
    // leave room for the frames around the start.
    const auto half = (device.DoneAt() - device.StartAt()) / 2;
    Game.Play(std::chrono::milliseconds(half));
    EXPECT_NEAR(entry.DeviceProgressView->Object().Find("Fill")->Require<FilledGraphic>().FillAmount(), .5, .02);
    EXPECT_NEAR(entry.DeviceView->Object().Require<Animator>().GetFloat("TimeLeft"), static_cast<float>(half) / 1000,
                .25);

    ASSERT_TRUE(Game.PlayUntil([&] { return !entry.DeviceView->IsBusy(); }));
    EXPECT_TRUE(entry.DeviceView->Object().Find("VFXMoneyBurst"));
    EXPECT_FALSE(entry.DeviceProgressView->Object().ActiveSelf());
    EXPECT_TRUE(view.IsVisible());
    EXPECT_EQ(LookOnDevice(Checkup), Names{});

    // The device is free before the illness is gone from the view, so the cure needs a wait of its
    // own.
    ASSERT_TRUE(Game.PlayUntil([&] { return view.IllnessId().empty(); }));
    Game.Frames();
    EXPECT_TRUE(view.Object().Find("Cure"));
    EXPECT_EQ(view.Appearance()->ActiveParts().size(), 1u);
    EXPECT_NE(view.Appearance()->ActiveParts(), sickLook);
    EXPECT_FALSE(view.IllnessVfxView() || view.Object().GetInChildren<DiseaseWidgetView>());
}

TEST_F(Views, ATierUpHandsThePatientAndTheWayPointsToTheNewRoom) {
    const auto unit = AwaitTreatment(Checkup);
    const Handle<SceneObject> oldRoom = ObjectIn(Checkup);
    GiveCoins();
    // Upgrades level by level until the config key changes, which is what marks the new tier. The
    // coins have to be there first, since the loop ends only when the upgrades go through.
    while (RoomIn(Checkup)->Config().Key == "checkup_1")
        Game.Get<ICommandHandler>().UpgradeCabinetLevel(RoomIn(Checkup)->InstanceId());
    Game.Frames();

    EXPECT_FALSE(oldRoom);
    const SceneObject& device = DeviceIn(Checkup).DeviceView->Object();
    // The adjuster keeps its name across the tiers, so the lookup by name must now lead to the one
    // inside the new device, not to the one that went with the old room.
    EXPECT_TRUE(Game.Get<WaypointAdjustContainer>().TryGetAdjuster("Slot_1_device_1_enter")->Object().IsWithin(device));
    const UnitView& view = *ViewOf(unit->Id());
    EXPECT_FALSE(view.IsVisible());
    // The patient was on the old device when the room was replaced, so the look has to be carried
    // over to the new one in the middle of the treatment.
    EXPECT_EQ(LookOnDevice(Checkup), view.Appearance()->ActiveParts());
    ASSERT_TRUE(view.IllnessVfxView());
    EXPECT_TRUE(view.IllnessVfxView()->Object().IsWithin(device));
}

TEST_F(Views, ABoostShowsOnEveryDeviceAndDiesOutSoftly) {
    RunBonus("boost_checkup");
    GiveCoins();
    // A second device is needed to show that the boost is not tied to the first.
    Game.Get<ICommandHandler>().UpgradeCabinetDevicesCount(RoomIn(Checkup)->InstanceId());
    Game.Play(1s);
    const Handle<BaseVFXView> effect = DeviceIn(Checkup, 0).VFXView;
    EXPECT_TRUE(effect && DeviceIn(Checkup, 1).VFXView);
    EXPECT_FALSE(DeviceIn(AmbulanceBay).VFXView);
    EXPECT_NE(DeviceIn(Checkup, 0).DeviceView->Object().Parent(), DeviceIn(Checkup, 1).DeviceView->Object().Parent());

    Game.Get<EffectContainer>().RemoveEffect("boost_checkup");
    // The effect was removed straight from the container, so the notices are sent out by hand
    // before the views are checked.
    Game.Get<INotificationCenter>().FireAll();
    // Still alive right after the removal and gone within five seconds: the effect fades instead
    // of being cut off.
    EXPECT_TRUE(effect);
    EXPECT_TRUE(Game.PlayUntil([&] { return !effect; }, 5s));
}

TEST_F(Views, AnAmbulancePatientShowsOnlyOnTheStretcherUntilItIsTapped) {
    RunBonus("ambulances");
    const auto unit = AwaitTreatment(AmbulanceBay);
    LookAt("ambulance_bay");
    const auto& entry = DeviceIn(AmbulanceBay);
    EXPECT_FALSE(ViewOf(unit->Id())->IsVisible());
    EXPECT_EQ(LookOnDevice(AmbulanceBay).size(), 1u);
    EXPECT_EQ(Game.Screen().Text(*entry.DeviceWorkingHint), "Tap me!");
    // The device already counts as busy here, yet its bar stays hidden: until the tap, the working
    // hint stands in its place.
    EXPECT_FALSE(entry.DeviceProgressView->Object().ActiveSelf());

    Game.Screen().Tap(*entry.DeviceView);
    Game.Frames(5);
    EXPECT_TRUE(ViewOf(unit->Id())->IsVisible());
    EXPECT_FALSE(entry.DeviceWorkingHint->ActiveSelf());
}

TEST_F(Views, ThePharmacyPaysOncePerCycle) {
    const auto pharmacy = RoomIn<DrugStoreEntity>(Pharmacy);
    LookAt("pharmacy");
    Game.Get<ClockService>().SetMultiplier(10);
    ASSERT_TRUE(Game.PlayUntil([&] { return Shows("PharmacyReadyHint"); }));
    const PauseReason reason;
    // The clock stands still from here on, so no second cycle can finish between the taps and the
    // sums compare exactly.
    Game.Get<ClockService>().Pause(reason);
    const auto coins = [&] { return Game.Get<Wallet>().Amount("coins"); };
    const BigInteger before = coins();
    // Fixed once, so that both taps land on the same spot.
    const Vec2 point = Game.Screen().PointOf(ObjectIn(Pharmacy));

    Game.Screen().Tap(point);
    const BigInteger paid = coins() - before;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Game.Screen().Text("Pharmacy/Revenue"), paid.ToString());
    EXPECT_FALSE(pharmacy->IsDone() || Shows("PharmacyReadyHint"));

    Game.Screen().Tap(point);
    EXPECT_EQ(coins(), before + paid);
    // The clock is still paused, so the revenue label has to vanish without the help of game time.
    EXPECT_TRUE(Game.PlayUntil([&] { return !Shows("Pharmacy/Revenue"); }, 5s));
}

TEST_F(Views, ABuildingSiteCountsDownAndBecomesItsRoom) {
    Names events;
    const auto started = Game.Get<RoomService>().OnBuildingStart.Subscribe([&] { events.emplace_back("start"); });
    const auto completed =
        Game.Get<RoomService>().OnBuildingComplete.Subscribe([&] { events.emplace_back("complete"); });
    Game.Get<ICommandHandler>().BuyRoom("xray_site");
    const auto frame = RoomIn<FrameEntity>(Xray);
    const Handle<SceneObject> site = ObjectIn(Xray);
    const std::string timeLeft = Game.Screen().Text("BuildTimer");
    Game.Play(2s);
    EXPECT_NE(Game.Screen().Text("BuildTimer"), timeLeft);

    Game.Get<ClockService>().SetMultiplier(10);
    // The site's object goes when the finished room takes its place, so the dead handle marks the
    // moment of the swap.
    ASSERT_TRUE(Game.PlayUntil([&] { return !site; }));
    // The room takes over the instance id of the frame it replaces, so ids noted during the
    // building stay good.
    EXPECT_EQ(RoomIn(Xray)->InstanceId(), frame->InstanceId());
    EXPECT_EQ(ObjectIn(Xray).Require<CabinetView>().Entity(), RoomIn(Xray));
    EXPECT_EQ(events, (Names{"start", "complete"}));
}

TEST_F(Views, AMoveReseatsTheRoomsAndClearsTheUnits) {
    const auto unit = AwaitTreatment(Checkup);
    const Handle<SceneObject> checkup = ObjectIn(Checkup);
    RunBonus("move_to_town");
    Game.SkipDialogs();

    // Unlike a tier up, a move keeps the room's object and hangs it under the slot of the new
    // building.
    ASSERT_TRUE(checkup);
    EXPECT_FALSE(Shows("Village") || Shows("buffer"));
    EXPECT_EQ(checkup->Parent(), Game.Get<BuildingService>().GetSlotForIndex(Checkup));
    EXPECT_EQ(checkup->LocalPosition(), Vec3(0));
    EXPECT_FALSE(ViewOf(unit->Id()));
    EXPECT_EQ(LookOnDevice(Checkup), Names{});
    // A further treatment shows that the emptied device still takes patients after the move.
    AwaitTreatment(Checkup);
}

TEST_F(Views, AnIllnessWidgetOpensOnATapAndClosesOnTheNextPressUnlessForced) {
    // Clear of the first patient, who would catch the tap.
    Game.Play(1.5s);
    const auto unit = SendPatient();
    UnitView& view = *ViewOf(unit->Id());
    ASSERT_TRUE(Game.PlayUntil([&] { return view.Object().Position().z > 1; }));
    LookAt("reception");
    const auto& widget = *view.Object().GetInChildren<DiseaseWidgetView>();
    const Vec2 elsewhere(270, 200);
    EXPECT_FALSE(widget.Opened());

    Game.Screen().Tap(*view.Object().Find("Visual"));
    EXPECT_TRUE(widget.Opened());
    EXPECT_EQ(Game.Screen().Text(widget), Game.Get<IConfigManager>().IllnessTable().At(unit->IllnessId()).Title());
    Game.Screen().Tap(elsewhere);
    EXPECT_FALSE(widget.Opened());

    view.SetIllnessWidgetVisibilityForce(true);
    // The same press that closed the widget above must leave it open now that it is forced.
    Game.Screen().Tap(elsewhere);
    EXPECT_TRUE(widget.Opened());
}

TEST_F(Views, ThePatientsSignsFollowWhatTheHospitalCanCure) {
    const auto unit = SendPatient();
    Game.Frames();
    // The steps below take away and give back the checkup, which proves something only if this
    // illness needs it.
    ASSERT_EQ(Game.Get<IConfigManager>().IllnessTable().At(unit->IllnessId()).RequiredCabinets.at(0).CabinetTypeId,
              "checkup");
    const UnitView& view = *ViewOf(unit->Id());
    // Sends out the notices, checks that the marker over the unit and the panel in its widget
    // agree, and answers with their common state.
    const auto marked = [&] {
        Game.Get<INotificationCenter>().FireAll();
        const bool marker =
            view.Object().GetInChildren<DiseaseWidgetWorldWarning>()->Object().Search("Marker")->ActiveSelf();
        const bool panel = view.Object().GetInChildren<DiseaseWidgetView>()->Object().Search("Incurable")->ActiveSelf();
        EXPECT_EQ(marker, panel);
        return marker;
    };
    auto& rooms = Game.Get<RoomContainer>();
    const auto checkup = RoomIn(Checkup);
    ASSERT_FALSE(marked());

    rooms.RemoveRoomsInSlot(Checkup);
    EXPECT_TRUE(marked());
    rooms.AddRoom(checkup);
    EXPECT_FALSE(marked());

    // Below its first level, so that the next upgrade is what makes the illness curable.
    checkup->SetLevel(-1);
    // The room leaves and comes back at the lower level. This time its return must not clear the
    // signs, as it did above.
    rooms.RemoveRoomsInSlot(Checkup);
    rooms.AddRoom(checkup);
    EXPECT_TRUE(marked());
    GiveCoins();
    Game.Get<ICommandHandler>().UpgradeCabinetLevel(checkup->InstanceId());
    EXPECT_FALSE(marked());
}

TEST_F(Views, AReusedViewKeepsNothingOfItsLastUnit) {
    const auto first = SendPatient();
    UnitView& view = *ViewOf(first->Id());
    view.SetIllnessWidgetVisibilityForce(true);
    view.PlayCurseVfx();
    // Played twice, so that clearing just one effect would not be enough.
    view.PlayCurseVfx();
    first->Suspend();
    Game.Frames();
    EXPECT_FALSE(ViewOf(first->Id()));
    EXPECT_FALSE(view.Object().GetInChildren<BaseVFXView>() || view.Object().GetInChildren<DiseaseWidgetView>());

    // The next unit must get the very same view; with a fresh one the checks below would prove
    // nothing.
    ASSERT_EQ(ViewOf(SendPatient()->Id()), &view);
    Game.Frames();
    EXPECT_TRUE(view.IsVisible());
    // Opens the widget by a click and presses elsewhere. If it stayed open, the first unit's
    // forced visibility would have been carried over.
    view.Object().Require<AbstractEntityView>().OnEntityClicked();
    Game.Screen().Tap(Vec2(270, 200));
    EXPECT_FALSE(view.Object().GetInChildren<DiseaseWidgetView>()->Opened());
}

// Covers three endings: no value lets the effect run out by itself, true stops it softly, false
// stops it at once.
TEST_F(Views, AnEffectEndsOnceWhicheverWayItIsStopped) {
    for (const auto& [path, soft] :
         {std::pair{"VFX/Cure", std::optional<bool>()}, {"VFX/Boost", true}, {"VFX/Boost", false}}) {
        const Handle<BaseVFXView> effect =
            Game.Get<ISceneObjectInstantiator>().InstantiateWithComponent<BaseVFXView>(std::string_view(path), nullptr);
        int ends = 0;
        const auto subscription = effect->OnEffectEnd.Subscribe([&] { ++ends; });
        Game.Frames(20);
        // Asks whether a value is there, not whether it is true, so a hard stop gets through as
        // well.
        if (soft) effect->Stop(*soft);
        // Only an optional that holds false equals false, an empty one does not. So just the hard
        // stop must have removed the effect by now; the other two end during the wait below.
        EXPECT_EQ(!effect, soft == false) << path;
        EXPECT_TRUE(Game.PlayUntil([&] { return !effect; }, 5s)) << path;
        EXPECT_EQ(ends, 1) << path;
    }
}

} // namespace

} // namespace wardwell
