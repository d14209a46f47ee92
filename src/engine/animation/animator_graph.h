#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_pose.h"
#include "engine/animation/curve.h"

namespace wardwell {

/// The states of an animator and the ways between them. Its members refer to each other by index.
struct AnimatorGraph {
    struct Parameter {
        std::string Name;
        float Initial = 0;
        bool IsTrigger = false;
    };

    /// A piece of the models below the animator, or with a leading slash a scene object.
    struct Target {
        std::string Name;
        std::bitset<AnimatedPose::ChannelCount> Channels;
    };

    struct Track {
        std::size_t TargetIndex = 0;
        AnimatedPose::Channel Channel = AnimatedPose::X;
        Curve Values;
    };

    struct State {
        std::string Name;
        float Length = 1;
        bool Loops = true;
        std::optional<std::size_t> Then;
        std::vector<Track> Tracks;
    };

    struct Condition {
        enum class Test { Less, Greater, Equal, Unequal };

        std::size_t ParameterIndex = 0;
        Test Kind = Test::Unequal;
        float Value = 0;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<std::size_t> From;
        /// Of several, the parameter `Pick` chooses one.
        std::vector<std::size_t> To;
        std::optional<std::size_t> Pick;
        std::vector<Condition> When;
    };

    std::vector<Parameter> Parameters;
    std::vector<Target> Targets;
    /// An animator begins in the first.
    std::vector<State> States;
    std::vector<Transition> Transitions;
    /// The seconds over which one state blends into the next.
    float Fade = 0.15f;
};

/// The place of the parameter, target or state with that name.
template <class Named>
std::optional<std::size_t> IndexOfNamed(const std::vector<Named>& list, std::string_view name) {
    for (std::size_t index = 0; index < list.size(); ++index)
        if (list[index].Name == name) return index;
    return std::nullopt;
}

} // namespace wardwell
