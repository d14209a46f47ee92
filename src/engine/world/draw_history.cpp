/*
 * Finds which parts of the screen differ from the last drawing, so that only their tiles are
 * marked. Compare records the draw calls of the views, with their pixels, and sets them against
 * those recorded the time before. If the views themselves differ, it marks the whole screen
 * instead. The recordings are copies, since a draw list is emptied and filled again for another
 * picture.
 */
#include "engine/world/draw_history.h"

#include <cstring>

#include "base/hash_mix.h"
#include "engine/world/screen_tiles.h"

namespace wardwell {
namespace {

std::uint64_t KeyOf(const DrawCall& call, bool translucent) {
    std::uint64_t hash = HashMix(reinterpret_cast<std::uintptr_t>(call.Triangles), translucent);
    hash = HashMix(hash, (std::uint64_t{call.FirstIndex} << 32) | call.IndexCount);
    std::uint32_t bits[16];
    std::memcpy(bits, &call.Matrix, sizeof bits);
    for (std::size_t word = 0; word < 16; word += 2)
        hash = HashMix(hash, (std::uint64_t{bits[word]} << 32) | bits[word + 1]);
    return hash;
}

/// Whether two calls put the same triangles in the same place, to the bit.
bool SameCall(const DrawHistory::Drawn& one, const DrawHistory::Drawn& other) {
    const DrawCall &a = one.Call, &b = other.Call;
    return a.Triangles == b.Triangles && a.FirstIndex == b.FirstIndex && a.IndexCount == b.IndexCount &&
           one.Translucent == other.Translucent && std::memcmp(&a.Matrix, &b.Matrix, sizeof(Mat4)) == 0;
}

} // namespace

bool DrawHistory::Frame::LooksLike(const Frame& other) const {
    // Comparing bits may tell 0 from -0, which costs a needless redraw but never misses a change.
    return std::memcmp(&ViewProjection, &other.ViewProjection, sizeof(Mat4)) == 0 && Viewport == other.Viewport &&
           Background == other.Background && ClearsDepth == other.ClearsDepth;
}

void DrawHistory::Compare(std::span<const View> views, ScreenTiles& tiles) {
    // The older recording becomes the one to overwrite, which reuses its memory.
    std::swap(_last, _this);
    _this.resize(views.size());
    // With a different number of views this starts out false, and the checks below then never
    // index `_last`, which may be shorter.
    bool alike = _last.size() == views.size();
    for (std::size_t index = 0; index < views.size(); ++index) {
        // Recorded even after a difference is found, because the next Compare needs the complete
        // frame.
        Record(views[index], _this[index]);
        alike = alike && _this[index].LooksLike(_last[index]);
        if (alike) MarkChanges(_last[index], _this[index], tiles);
    }
    if (!alike) tiles.MarkAll();
}

void DrawHistory::Record(const View& view, Frame& frame) const {
    const DrawList& list = *view.List;
    frame.ViewProjection = list.ViewProjection();
    frame.Viewport = list.Viewport();
    frame.Background = view.Background;
    frame.ClearsDepth = view.ClearsDepth;
    frame.Drawn.clear();
    // Solids come before translucent calls, and the flag is part of key and comparison, so a call
    // that changes lists counts as changed.
    for (const bool translucent : {false, true})
        for (const DrawCall& call : translucent ? list.Translucent : list.Solid)
            frame.Drawn.push_back({call, list.PixelsOf(call), translucent, KeyOf(call, translucent)});
    frame.Billboards = list.BillboardAreas;
}

void DrawHistory::MarkChanges(const Frame& before, const Frame& now, ScreenTiles& tiles) {
    // Particles are seldom still, so their pixels then and now are always drawn again.
    for (const auto* frame : {&before, &now})
        for (const Area& pixels : frame->Billboards) tiles.Mark(pixels);

    // A call found only before marks the pixels it leaves, and one found only now those it takes
    // up. One that moved has a different matrix and so does both.
    _changes.Compare<Drawn>(
        before.Drawn, now.Drawn, [](const Drawn& call) { return call.Key; }, SameCall,
        [&](std::uint32_t index) { tiles.Mark(before.Drawn[index].Pixels); },
        [&](std::uint32_t index) { tiles.Mark(now.Drawn[index].Pixels); });
}

} // namespace wardwell
