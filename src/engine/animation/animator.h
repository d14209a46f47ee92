#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/scene/component.h"

namespace wardwell {

class AnimatorLibrary;

/// Moves the pieces of the models on and below its object, and named objects below it, by a graph of states.
/// The engine steps it by scaled time; an owner with a clock of its own disables it and calls `Step`.
class Animator final : public Component {
public:
    explicit Animator(AnimatorLibrary& library) : _library(library) {}

    void Read(FieldReader& read) override;

    bool HasParameter(std::string_view name) const;
    /// Setting a parameter that the graph lacks does nothing.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    /// Lasts until a transition uses it or the next step is over.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    /// 0 for a parameter that the graph lacks.
    float GetFloat(std::string_view name) const;

    /// Goes to a state from its beginning; an unknown name is logged.
    void Play(std::string_view state);
    const std::string& StateName() const { return Graph().States[_current.State].Name; }
    void Step(float seconds);

    const AnimatorGraph& Graph() const { return Required(_graph, "animator graph"); }
    /// One for each target of the graph. They are worked out only when asked for, so unseen figures cost little.
    const std::vector<AnimatedPose>& Poses();

private:
    struct Playing {
        std::size_t State = 0;
        double Seconds = 0;
    };
    /// A scene object that the graph moves, and where it was made.
    struct MovedObject {
        std::size_t TargetIndex = 0;
        Handle<SceneObject> Object;
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
        bool Active = true;
    };

    void Update() override { Step(Time().Delta); }
    void BindObjects();
    void Enter(std::size_t state);
    bool TakeTransition();
    bool Holds(const AnimatorGraph::Condition& condition) const;
    void Sample(const Playing& playing, std::vector<AnimatedPose>& poses) const;
    void MoveObjects();

    AnimatorLibrary& _library;
    const AnimatorGraph* _graph = nullptr;
    std::vector<float> _values;
    Playing _current;
    /// The state that is fading out.
    std::optional<Playing> _previous;
    std::vector<AnimatedPose> _poses;
    std::vector<AnimatedPose> _fadingPoses;
    bool _posesStale = true;
    std::vector<MovedObject> _objects;
};

} // namespace wardwell
