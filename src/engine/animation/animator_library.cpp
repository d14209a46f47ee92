/*
 * Turns JSON descriptions of animators into graphs whose parts refer to each other by index.
 * `Load` looks up the description's text among the graphs already built; on a miss `Extend` fills
 * an empty graph, first from the file named by "use" and then from the description itself. Within
 * one description transitions come last, because they look up parameters and states by name. Wrong
 * content throws `JsonError`, and a graph is stored only once it has been read to the end.
 */
#include "engine/animation/animator_library.h"

#include <algorithm>

#include "base/text.h"
#include "engine/templates/template_fields.h"

namespace wardwell {
namespace {

template <class Named>
std::size_t RequireNamed(const std::vector<Named>& list, const std::string& name, std::string_view what) {
    if (const auto index = IndexOfNamed(list, name)) return *index;
    throw JsonError("there is no " + std::string(what) + " " + Quote(name));
}

// A known name keeps its index, so indices already stored in tracks and transitions stay right
// when a later description repeats it. A new entry has only its name set; its other fields keep
// their defaults.
template <class Named>
std::size_t FindOrAddNamed(std::vector<Named>& list, const std::string& name) {
    if (const auto index = IndexOfNamed(list, name)) return *index;
    list.push_back({name});
    return list.size() - 1;
}

/// The key is a target, a dot and a channel: "ArmL.rx".
AnimatorGraph::Track ReadTrack(AnimatorGraph& graph, const std::string& key, const Json& json, ReadContext& context) {
    // The last dot splits the key, so a target may have dots in its own name: "Arm.L.rx" is
    // channel rx of "Arm.L".
    const auto dot = key.rfind('.');
    if (dot == std::string::npos) throw JsonError("expected a target and a channel, such as Head.ry");
    // The first track that mentions a target creates it, and the tracks of all states share that
    // one entry.
    AnimatorGraph::Track track{FindOrAddNamed(graph.Targets, key.substr(0, dot))};
    ReadName(key.substr(dot + 1), track.Channel, {"x", "y", "z", "rx", "ry", "rz", "sx", "sy", "sz", "s", "on"});
    ReadValue(json, track.Values, context);
    graph.Targets[track.TargetIndex].Channels.set(track.Channel);

    // A wave on a scale swings about the full size.
    const bool isScale = track.Channel >= AnimatedPose::ScaleX && track.Channel <= AnimatedPose::Scale;
    // A wave of 0.1 thus moves the scale between 0.9 and 1.1 instead of about 0. Keys hold full
    // values and are added to the base, so a base of 1 would shift them.
    if (isScale && json.is_object() && !json.contains("base") && !json.contains("keys")) track.Values.Base = 1;
    return track;
}

AnimatorGraph::State ReadState(AnimatorGraph& graph, const std::string& name, const Json& json, ReadContext& context) {
    AnimatorGraph::State state{name};
    std::string then;
    FieldReader read(json, context);
    read("length", state.Length)("then", then);
    if (!then.empty()) state.Then = RequireNamed(graph.States, then, "state");
    // A state that leads to another plays once unless "loop" says otherwise, so this default has
    // to be set before that member is read.
    state.Loops = !state.Then;
    read("loop", state.Loops);
    if (state.Length <= 0) throw JsonError("the length must be above 0");

    // Every member except these four is taken for a track. A misspelt "lenght" therefore ends in
    // the error about a missing target and channel.
    ForEachMember(json, [&](const std::string& key, const Json& value) {
        if (key != "length" && key != "then" && key != "loop" && key != "note")
            state.Tracks.push_back(ReadTrack(graph, key, value, context));
    });
    return state;
}

/// "Speed > 0.5", or a name alone for a parameter that is not 0.
AnimatorGraph::Condition ReadCondition(const AnimatorGraph& graph, std::string_view text) {
    // The words must be set apart by spaces: "Speed>0.5" is a single word and would be looked up
    // as a parameter of that name.
    const auto words = Split(Trim(text), ' ');
    if (words.size() != 1 && words.size() != 3) throw JsonError("expected a condition such as Speed > 0.5");
    // With one word the defaults of `Condition` stay in force, so "Jump" means Jump != 0.
    AnimatorGraph::Condition condition{RequireNamed(graph.Parameters, words[0], "parameter")};
    if (words.size() == 3) {
        ReadName(words[1], condition.Kind, {"<", ">", "==", "!="});
        condition.Value = ReadJson<float>(ParseJson(words[2]));
    }
    return condition;
}

// Accepts one name or an array of names. A missing member gives an empty list, which as "from"
// stands for any state and as "to" is refused by `ReadTransition`.
std::vector<std::size_t> ReadStateList(const AnimatorGraph& graph, const Json* json) {
    std::vector<std::size_t> states;
    if (!json) return states;
    for (const auto& name : ReadJson<std::vector<std::string>>(json->is_array() ? *json : Json::array({*json})))
        states.push_back(RequireNamed(graph.States, name, "state"));
    return states;
}

AnimatorGraph::Transition ReadTransition(const AnimatorGraph& graph, const Json& json, ReadContext& context) {
    FieldReader read(json, context);
    AnimatorGraph::Transition transition{ReadStateList(graph, read.Take("from")),
                                         ReadStateList(graph, read.Take("to"))};
    std::string pick;
    std::string when;
    read("pick", pick)("when", when).Finish();
    if (transition.To.empty()) throw JsonError("a transition needs a \"to\"");
    if (!pick.empty()) transition.Pick = RequireNamed(graph.Parameters, pick, "parameter");
    for (const auto& text : Split(when, ',')) transition.When.push_back(ReadCondition(graph, text));
    return transition;
}

} // namespace

const AnimatorGraph& AnimatorLibrary::Load(const TakenMembers& description) {
    std::string key = description.Text();
    if (const AnimatorGraph* known = _graphs.Find(key)) return *known;
    AnimatorGraph graph;
    Extend(graph, description.Copy());
    // Checked here and not in `Extend`, so a used file may hold only parameters or transitions
    // without states of its own.
    if (graph.States.empty()) throw JsonError("an animator needs a state");
    return _graphs.Add(std::move(key), std::move(graph));
}

void AnimatorLibrary::Extend(AnimatorGraph& graph, const Json& description) {
    StrictReadContext context;
    FieldReader read(description, context);
    std::string used;
    read("use", used).Take("note");
    // Comes before the description's own members, so that these can refer to the file's names and
    // override its fade, parameters and states.
    if (!used.empty()) _files.Open(used, [&](const Json& file) { Extend(graph, file); });

    Json parameters, states, transitions;
    read("fade", graph.Fade)("parameters", parameters)("states", states)("transitions", transitions).Finish();

    ForEachMember(parameters, [&](const std::string& name, const Json& value) {
        auto& parameter = graph.Parameters[FindOrAddNamed(graph.Parameters, name)];
        parameter.IsTrigger = value == "trigger";
        if (!parameter.IsTrigger) ReadValue(value, parameter.Initial, context);
    });
    // Names first: a state may lead to one that is written after it.
    ForEachMember(states, [&](const std::string& name, const Json&) { FindOrAddNamed(graph.States, name); });
    ForEachMember(states, [&](const std::string& name, const Json& value) {
        // A state of the same name is replaced as a whole at its old index: the tracks of the used
        // file's version are not merged in.
        graph.States[FindOrAddNamed(graph.States, name)] = ReadState(graph, name, value, context);
    });
    // Transitions are appended, never replaced, so those of a used file stand ahead of these.
    ForEachElement(transitions,
                   [&](const Json& value) { graph.Transitions.push_back(ReadTransition(graph, value, context)); });
}

} // namespace wardwell
