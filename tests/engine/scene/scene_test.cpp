/*
 * Pins down the order of component callbacks, the timing of routines, what happens when objects
 * are destroyed or errors escape in the middle of a frame, and the sums of the transform tree.
 * Witness components and routines write lines to the fixture's journal, and most expectations
 * compare the lines of one frame. Frame runs the scene's phases in a fixed order, updates before
 * routines and the end of the frame last, and returns what was written meanwhile.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "support/base/log_recorder.h"
#include "support/base/throws.h"

namespace wardwell {
namespace {

using Lines = std::vector<std::string>;

/// Notes its callbacks, and runs an action in one of them.
class Witness final : public Component {
public:
    Witness(Lines& journal, std::string actsIn, std::function<void()> action)
        : _journal(journal), _actsIn(std::move(actsIn)), _action(std::move(action)) {}

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback) {
        // Written before the action, which may destroy this very object; nothing of the object is
        // read afterwards. An empty _actsIn matches no callback, so the empty default action is
        // not called.
        _journal.push_back(Object().Name() + " " + callback);
        if (callback == _actsIn) _action();
    }

    Lines& _journal;
    std::string _actsIn;
    std::function<void()> _action;
};

class SceneTest : public testing::Test {
protected:
    SceneObject& Watched(std::string name, SceneObject* parent = nullptr, std::string actsIn = {},
                         std::function<void()> action = {}) {
        SceneObject& object = scene.Create(std::move(name), parent);
        object.Add<Witness>(journal, std::move(actsIn), std::move(action));
        return object;
    }
    Lines Taken() { return std::exchange(journal, {}); }
    Lines Frame(float seconds = 0.25f) {
        // Drops what was written since the last look, such as the disable lines of changes made
        // between two frames.
        journal.clear();
        scene.BeginFrame(seconds);
        scene.UpdateComponents();
        scene.ResumeRoutines();
        scene.EndFrame();
        return Taken();
    }

    // The routine outlives the call that makes it, so both parameters are values, kept in the
    // coroutine's own frame. The journal is reached through the fixture, which must outlive the
    // routine.
    template <class Wait>
    Routine Every(Wait wait, std::string line) {
        for (;;) {
            co_await wait;
            journal.push_back(line);
        }
    }

    // Declared before the scene and so destroyed after it, as the components in the scene hold
    // references to it.
    Lines journal;
    Scene scene;
};

TEST_F(SceneTest, ComponentsLiveInOrder) {
    SceneObject& top = scene.Create("top");
    top.SetActive(false);
    SceneObject& parent = Watched("parent", &top);
    Watched("child", &parent);
    Watched("never", &parent).SetActive(false);
    EXPECT_EQ(Taken(), Lines{});

    top.SetActive(true);
    // Children awake before their parents but are enabled after them. The object that is inactive
    // itself stays silent although its parents are now active.
    EXPECT_EQ(Taken(), (Lines{"child awake", "parent awake", "parent enable", "child enable"}));
    EXPECT_EQ(Frame(), (Lines{"parent start", "child start", "parent update", "child update"}));

    parent.Require<Witness>().SetEnabled(false);
    EXPECT_EQ(Frame(), Lines{"child update"});
    parent.Require<Witness>().SetEnabled(true);
    // Enabled again, a component goes to the end of the update order and is not started twice.
    EXPECT_EQ(Frame(), (Lines{"child update", "parent update"}));

    top.Destroy();
    EXPECT_EQ(Taken(), (Lines{"parent disable", "child disable", "parent destroy", "child destroy"}));
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(SceneTest, WhatIsMadeDuringTheUpdatesStartsAtOnceAndUpdatesFromTheNextFrame) {
    SceneObject& maker = Watched("maker", nullptr, "update", [&] { Watched("made"); });
    // Made in the middle of the updates, the new object gets its start but has to wait for its
    // first update.
    EXPECT_EQ(Frame(), (Lines{"maker start", "maker update", "made awake", "made enable", "made start"}));
    maker.Destroy();
    EXPECT_EQ(Frame(), Lines{"made update"});
}

TEST_F(SceneTest, AnyCallbackMayDestroyTheTreeThatItRunsIn) {
    for (const std::string callback : {"awake", "enable", "start", "update", "disable", "destroy"}) {
        SCOPED_TRACE(callback);
        const Handle<SceneObject> top = scene.Create("top");
        top->SetActive(false);
        const Handle<Witness> killer = Watched("killer", top.Get(), callback, [top] { top->Destroy(); }).Get<Witness>();
        Watched("other", top.Get());

        // Each step below gives other callbacks their chance to destroy the tree: activating runs
        // awake and enable, the frame runs start and update, deactivating runs disable, and the
        // last line runs destroy. The objects may be gone after any of them, hence handles that
        // are tested before each use.
        top->SetActive(true);
        if (top) Frame();
        if (top) top->SetActive(false);
        if (killer) killer->Object().Destroy();

        EXPECT_FALSE(top);
        EXPECT_FALSE(killer);
        EXPECT_TRUE(scene.TopObjects().empty());
        EXPECT_EQ(Frame(), Lines{});
        EXPECT_EQ(scene.EscapedErrors(), 0);
        EXPECT_THROW(top->Name(), NullReferenceError);
    }
}

TEST_F(SceneTest, AnEscapedErrorIsCountedAndTheFrameGoesOn) {
    LogRecorder log;
    Watched("faulty", nullptr, "update", [] { throw Error("in an update"); });
    Watched("sound").Require<Witness>().StartRoutine([]() -> Routine {
        co_await NextFrame{};
        throw Error("in a routine");
    }());

    EXPECT_THAT(Frame(), testing::Contains("sound update"));
    Frame();
    // The update fails in both frames and the routine once, after the updates of the first frame,
    // which is why its error is the second in the log.
    EXPECT_EQ(scene.EscapedErrors(), 3);
    EXPECT_THAT(log.Errors[1], testing::HasSubstr("in a routine"));
}

TEST_F(SceneTest, RoutinesWaitForFramesAndScaledTime) {
    auto& owner = scene.Create("owner").Add<Component>();
    owner.StartRoutine(Every(EndOfFrame{}, "end"));
    // With frames of 0.25 s this is due in the second one. At scale 0 the wait stands still, and
    // at scale 2 a single frame counts as 0.5 s and is enough.
    owner.StartRoutine(Every(Seconds{0.5f}, "timed"));
    const RoutineHandle everyFrame = owner.StartRoutine(Every(NextFrame{}, "frame"));
    EXPECT_EQ(Frame(), (Lines{"frame", "end"}));
    EXPECT_EQ(Frame(), (Lines{"timed", "frame", "end"}));

    everyFrame.Stop();
    scene.SetTimeScale(0);
    for (int count = 0; count < 3; ++count) EXPECT_EQ(Frame(), Lines{"end"});
    scene.SetTimeScale(2);
    EXPECT_EQ(Frame(), (Lines{"timed", "end"}));

    owner.Object().SetActive(false);
    // An inactive object takes no routine, and deactivating it ended those it had: they do not
    // come back with it.
    EXPECT_FALSE(owner.StartRoutine(Every(NextFrame{}, "late")));
    owner.Object().SetActive(true);
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(SceneTest, ARoutineMayDestroyItsOwnObject) {
    auto& owner = scene.Create("owner").Add<Component>();
    // The lambda object is gone once this statement ends, so what the routine needs is passed as
    // parameters, which live in the coroutine's frame, and not captured.
    const RoutineHandle routine = owner.StartRoutine([](Component& self, Lines& lines) -> Routine {
        co_await NextFrame{};
        self.Object().Destroy();
        // The destroyed object can still be used until the routine waits again; from that wait it
        // does not return.
        lines.push_back(self.Object().Name());
        co_await EndOfFrame{};
        lines.push_back("after its death");
    }(owner, journal));

    EXPECT_EQ(Frame(), Lines{"owner"});
    EXPECT_FALSE(routine);
}

TEST_F(SceneTest, TransformsFollowTheTree) {
    const auto near = [](const Vec3& actual, const Vec3& expected) { return glm::distance(actual, expected) < 1e-4f; };
    SceneObject& parent = scene.Create("parent");
    SceneObject& child = scene.Create("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(near(child.Position(), {0, 0, 1}));

    parent.SetPosition({10, 0, 0});
    parent.SetRotation(LookRotation({1, 0, 0}));
    parent.SetLocalScale(Vec3(2));
    // The child's (0, 0, 1) is doubled, turned to (2, 0, 0) and added to the parent's 10.
    EXPECT_TRUE(near(child.Position(), {12, 0, 0}));
    EXPECT_ERROR(parent.SetParent(&child), ArgumentError, "under itself");

    // True keeps the place in the world, so the local values take over what the parent gave: 12
    // along x and a scale of 2.
    child.SetParent(nullptr, true);
    EXPECT_TRUE(near(child.LocalPosition(), {12, 0, 0}));
    EXPECT_TRUE(near(child.LocalScale(), Vec3(2)));
    EXPECT_TRUE(near(child.Forward(), {1, 0, 0}));

    // A quaternion of zeros gives no direction and counts as no turn.
    child.SetLocalRotation(Quat(0, 0, 0, 0));
    EXPECT_TRUE(near(child.Forward(), {0, 0, 1}));
    // An index below 0 is brought up to 0, which makes the parent second.
    child.SetSiblingIndex(-3);
    EXPECT_EQ(parent.SiblingIndex(), 1);
}

} // namespace
} // namespace wardwell
