/*
 * Plays a graph of animation states and moves scene objects by the resulting poses. `Read` must
 * come first: it loads the graph, sets the parameters to their initial values and records the rest
 * pose of each bound object. Each `Step` then takes transitions, clears triggers, advances time
 * and moves the objects. Poses are computed only when asked for after a change, and blend in the
 * previous state while a fade lasts.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "engine/animation/animator_library.h"
#include "engine/templates/template_fields.h"

namespace wardwell {
namespace {

/// Shifts every loop by a share of its length, so that copies of one animation do not move in step.
constexpr auto CycleOffsetParameter = "CycleOffset";
/// One step may pass through several states, but a graph that runs in a circle must not hang the frame.
constexpr int MostTransitionsPerStep = 4;

// `share` is the weight of `to`: 0 gives `from` and 1 leaves `to` as it is. The loop stops before
// `On`, so visibility switches at once instead of fading.
void FadeFrom(const AnimatedPose& from, AnimatedPose& to, float share) {
    for (int channel = 0; channel < AnimatedPose::On; ++channel) {
        float back = from.Values[channel] - to.Values[channel];
        // Turns take the short way round: from 350 to 10 degrees the difference 340 becomes -20,
        // so half way gives 0 and not 180.
        if (channel >= AnimatedPose::TurnX && channel <= AnimatedPose::TurnZ) back = std::remainder(back, 360.f);
        to.Values[channel] += back * (1 - share);
    }
}

} // namespace

void Animator::Read(FieldReader& read) {
    // Only the address is kept, so the library's graph must outlive this animator.
    _graph = &_library.Load(TakenMembers(read, {"use", "fade", "parameters", "states", "transitions"}));
    for (const auto& parameter : _graph->Parameters) _values.push_back(parameter.Initial);
    std::string start;
    read("start", start);
    // An empty name gives an optional that holds 0, the first state, so the check below fails only
    // for an unknown name.
    const auto first = start.empty() ? 0 : IndexOfNamed(_graph->States, start);
    if (!first) throw JsonError("start: there is no state " + Quote(start));
    _current.State = *first;
    BindObjects();
}

void Animator::BindObjects() {
    for (std::size_t index = 0; index < _graph->Targets.size(); ++index) {
        const std::string& name = _graph->Targets[index].Name;
        // Only names with a leading slash are bound to objects: `/` is the animator's own object
        // and `/Door` is searched for as `Door`. Other targets are left to readers of `Poses`.
        if (!name.starts_with('/')) continue;
        SceneObject* object = name == "/" ? &Object() : Object().Search(name.substr(1));
        if (!object) throw JsonError("there is no object " + Quote(name.substr(1)) + " to animate");
        _objects.push_back({index, object, object->LocalPosition(), object->LocalRotation(), object->LocalScale(),
                            object->ActiveSelf()});
    }
}

bool Animator::HasParameter(std::string_view name) const {
    return IndexOfNamed(Graph().Parameters, name).has_value();
}

// An unknown name is ignored here and reads as 0 in `GetFloat`; `HasParameter` tells the two cases
// apart.
void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = IndexOfNamed(Graph().Parameters, name)) _values[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = IndexOfNamed(Graph().Parameters, name);
    return index ? _values[*index] : 0;
}

void Animator::Play(std::string_view state) {
    if (const auto index = IndexOfNamed(Graph().States, state))
        Enter(*index);
    else
        Log::Warning("The animator of " + Object().Path() + " has no state " + Quote(state));
}

void Animator::Step(float seconds) {
    const AnimatorGraph& graph = Graph();
    for (int count = 0; count < MostTransitionsPerStep && TakeTransition(); ++count) {
    }
    // Triggers that no transition used are cleared too, so a trigger lasts for one step at most.
    for (std::size_t index = 0; index < _values.size(); ++index)
        if (graph.Parameters[index].IsTrigger) _values[index] = 0;

    seconds = std::max(seconds, 0.f);
    _current.Seconds += seconds;
    if (_previous) _previous->Seconds += seconds;
    // Ending the fade here keeps the share computed in `Poses` below 1.
    if (_current.Seconds >= graph.Fade) _previous.reset();
    if (const auto& state = graph.States[_current.State]; state.Then && _current.Seconds >= state.Length)
        Enter(*state.Then);

    _posesStale = true;
    MoveObjects();
}

// With A playing, passing through B to C in one step keeps A as the previous state, so the fade
// runs from A to C.
void Animator::Enter(std::size_t state) {
    // A state that was only passed through has never been seen, so there is nothing of it to fade out.
    if (_current.Seconds > 0 && _graph->Fade > 0) _previous = _current;
    _current = {state};
    _posesStale = true;
}

bool Animator::TakeTransition() {
    for (const auto& transition : _graph->Transitions) {
        const auto& from = transition.From;
        // An empty `From` matches every state; the first transition in graph order that qualifies
        // wins.
        if (!from.empty() && std::ranges::find(from, _current.State) == from.end()) continue;
        if (!std::ranges::all_of(transition.When, [this](const auto& condition) { return Holds(condition); })) continue;

        // The pick wraps round the targets and drops its fraction: 4.5 with three targets gives
        // 1.5, hence index 1.
        const float pick = transition.Pick ? std::abs(_values[*transition.Pick]) : 0;
        const auto to = transition.To[static_cast<std::size_t>(std::fmod(pick, transition.To.size()))];
        bool triggered = false;
        for (const auto& condition : transition.When) {
            if (!_graph->Parameters[condition.ParameterIndex].IsTrigger) continue;
            // Using up the trigger now stops the next round of the same step from firing on it
            // again.
            _values[condition.ParameterIndex] = 0;
            triggered = true;
        }
        // Without a trigger, a transition into the current state is skipped, or a lasting
        // condition would restart that state on every step.
        if (to == _current.State && !triggered) continue;
        Enter(to);
        return true;
    }
    return false;
}

bool Animator::Holds(const AnimatorGraph::Condition& condition) const {
    using enum AnimatorGraph::Condition::Test;
    const float value = _values[condition.ParameterIndex];
    if (condition.Kind == Less) return value < condition.Value;
    if (condition.Kind == Greater) return value > condition.Value;
    // Covers the two remaining tests: when the values differ, `Equal` gives false and the other
    // gives true.
    return (value == condition.Value) == (condition.Kind == Equal);
}

const std::vector<AnimatedPose>& Animator::Poses() {
    // Clears the flag while testing it, so repeated calls reuse the stored poses until something
    // marks them stale.
    if (!std::exchange(_posesStale, false)) return _poses;
    Sample(_current, _poses);
    if (_previous) {
        Sample(*_previous, _fadingPoses);
        const float share = static_cast<float>(_current.Seconds) / _graph->Fade;
        for (std::size_t index = 0; index < _poses.size(); ++index) FadeFrom(_fadingPoses[index], _poses[index], share);
    }
    return _poses;
}

void Animator::Sample(const Playing& playing, std::vector<AnimatedPose>& poses) const {
    const auto& state = Graph().States[playing.State];
    const double rounds = playing.Seconds / state.Length;
    // Time is a share of the state's length: a loop at 2.5 rounds with an offset of 0.7 samples at
    // 0.2, while a state that does not loop stays at 1.
    const auto time =
        static_cast<float>(state.Loops ? glm::fract(rounds + GetFloat(CycleOffsetParameter)) : std::min(rounds, 1.0));
    // Starts from neutral poses, so channels without a track in this state return to rest.
    poses.assign(_graph->Targets.size(), {});
    for (const auto& track : state.Tracks) poses[track.TargetIndex].Values[track.Channel] = track.Values.At(time);
}

void Animator::MoveObjects() {
    for (const MovedObject& moved : _objects) {
        SceneObject* object = moved.Object.Get();
        if (!object) continue;
        const AnimatedPose pose = Poses()[moved.TargetIndex];
        // What the graph never touches stays with whoever else sets it.
        const auto& used = _graph->Targets[moved.TargetIndex].Channels;
        // The pose is added to the position recorded at binding, not to the current one, so
        // offsets do not pile up over steps.
        if (used[AnimatedPose::X] || used[AnimatedPose::Y] || used[AnimatedPose::Z])
            object->SetLocalPosition(moved.Position + pose.Offset());
        if (used[AnimatedPose::TurnX] || used[AnimatedPose::TurnY] || used[AnimatedPose::TurnZ])
            object->SetLocalRotation(moved.Rotation * pose.Rotation());
        if (used[AnimatedPose::ScaleX] || used[AnimatedPose::ScaleY] || used[AnimatedPose::ScaleZ] ||
            used[AnimatedPose::Scale])
            object->SetLocalScale(moved.Scale * pose.Stretch());
        if (used[AnimatedPose::On]) object->SetActive(pose.IsShown(moved.Active));
    }
}

} // namespace wardwell
