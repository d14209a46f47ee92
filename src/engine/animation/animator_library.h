#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/templates/content_files.h"

namespace wardwell {

class TakenMembers;

/// Reads animator descriptions and the ".anim.json" files that they use. Equal descriptions share one graph.
class AnimatorLibrary {
public:
    explicit AnimatorLibrary(const IResources& resources) : _files(resources, ".anim.json") {}

    const AnimatorGraph& Load(const TakenMembers& description);

private:
    void Extend(AnimatorGraph& graph, const Json& description);

    ContentFiles _files;
    OrderedMap<std::string, AnimatorGraph> _graphs;
};

} // namespace wardwell
