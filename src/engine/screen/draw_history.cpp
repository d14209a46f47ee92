#include "engine/screen/draw_history.h"

#include <algorithm>
#include <cstring>

#include "base/hash_mix.h"

namespace wardwell {
namespace {

/// The triangles that a call draws, wherever it draws them.
std::uint64_t ShapeOf(const DrawHistory::Drawn& drawn) {
    return HashMix(drawn.Contents, (std::uint64_t{drawn.Call.FirstIndex} << 32) | drawn.Call.IndexCount);
}

std::uint64_t KeyOf(const DrawHistory::Drawn& drawn) {
    const DrawCall& call = drawn.Call;
    std::uint64_t hash = HashMix(ShapeOf(drawn), drawn.Translucent);
    std::uint32_t bits[16];
    std::memcpy(bits, &call.Matrix, sizeof bits);
    for (std::size_t word = 0; word < 16; word += 2)
        hash = HashMix(hash, (std::uint64_t{bits[word]} << 32) | bits[word + 1]);
    return hash;
}

/// Whether two calls put the same triangles in the same place, to the bit.
bool SameCall(const DrawHistory::Drawn& one, const DrawHistory::Drawn& other) {
    const DrawCall &a = one.Call, &b = other.Call;
    return one.Contents == other.Contents && a.FirstIndex == b.FirstIndex && a.IndexCount == b.IndexCount &&
           one.Translucent == other.Translucent && std::memcmp(&a.Matrix, &b.Matrix, sizeof(Mat4)) == 0;
}

/// Below this height in the world, what is drawn lies on the floor, as shadows do.
constexpr float GroundHeight = 0.05f;

bool OnTheGround(const DrawCall& call) {
    return call.Extent.Transformed(call.Matrix).Max.y < GroundHeight;
}

/// Whether shadows, or floors a hair's breadth apart, may lie on the call's triangles.
bool LiesFlat(const DrawCall& call) {
    return call.HasFloor || OnTheGround(call);
}

/// Of a translucent call: shadows on the ground are all painted alike, so that laid over each other they give the same
/// in either order.
bool IsShadow(const DrawCall& call) {
    return !call.HasFloor && OnTheGround(call);
}

} // namespace

bool DrawHistory::Frame::LooksLike(const Frame& other) const {
    return std::memcmp(&ViewProjection, &other.ViewProjection, sizeof(Mat4)) == 0 && Viewport == other.Viewport &&
           Background == other.Background && ClearsDepth == other.ClearsDepth;
}

void DrawHistory::Compare(std::span<const View> views, KeptTiles& tiles) {
    std::swap(_last, _this);
    _this.resize(views.size());
    bool alike = _last.size() == views.size();
    for (std::size_t index = 0; index < views.size(); ++index) {
        Record(views[index], _this[index]);
        alike = alike && _this[index].LooksLike(_last[index]);
        if (alike) MarkChanges(_last[index], _this[index], tiles.Picture);
        if (index == 0) MarkSteadyChanges(alike, tiles.Picture, tiles.Steady);
    }
    if (!alike) tiles.Picture.MarkAll();
    if (views.empty() && !_last.empty()) tiles.Steady.MarkAll();
    if (!views.empty() && AnySteady()) MarkWholeTiles(tiles.Picture, tiles.Whole);
}

void DrawHistory::MarkSteadyChanges(bool alike, ScreenTiles& tiles, ScreenTiles& steadyTiles) {
    // A solid that moves behind steady glass must be drawn before it, so glass that may show one is drawn with the
    // moving calls. What lies on the ground hides nothing that stands on it.
    DrawnCalls& drawn = _this.front().Drawn;
    _moving = tiles;
    _moving.MarkNone();
    for (const Drawn& call : drawn)
        if (!call.Steady && !call.Translucent) _moving.Mark(call.Pixels);
    for (Drawn& call : drawn)
        if (call.Steady && call.Translucent && !OnTheGround(call.Call) && _moving.Marks(call.Pixels)) {
            call.Steady = false;
            call.SeenThrough = true;
        }

    std::swap(_lastSteady, _steady);
    _steady.clear();
    for (const Drawn& call : drawn)
        if (call.Steady) _steady.push_back(call);
    // Nothing is steady in a view that changed: the steady picture is then its background alone, the same as before
    // if nothing was steady then either.
    const bool backgroundAlone = !alike && _lastSteady.empty() && _last.size() == _this.size() &&
                                 _last.front().Background == _this.front().Background;
    if (!alike && !backgroundAlone) return steadyTiles.MarkAll();
    // The screen's picture is drawn again wherever the steady one is, so that it is always the one that the steady
    // picture and the rest of the calls make together.
    const auto mark = [&](const Area& pixels) {
        steadyTiles.Mark(pixels);
        tiles.Mark(pixels);
    };
    _changes.Compare<Drawn>(
        _lastSteady, _steady, [](const Drawn& call) { return call.Key; }, SameCall,
        [&](std::uint32_t index) { mark(_lastSteady[index].Pixels); },
        [&](std::uint32_t index) { mark(_steady[index].Pixels); });
}

void DrawHistory::MarkWholeTiles(const ScreenTiles& drawn, ScreenTiles& wholeTiles) {
    // Drawn over the steady picture, a moving call wins every tie of depth with the steady calls, as it comes after
    // them; drawn whole, in their order, it loses those with the steady calls that come after it. Depth settles the
    // rest alike both ways. Each kind is drawn in a pass of its own, so only calls of the same kind are weighed
    // against each other. Figures come last, so those that come back from under a window or take up a finer level of
    // detail are drawn over the steady picture.
    DrawnCalls& calls = _this.front().Drawn;
    const auto translucent = std::ranges::find_if(calls, &Drawn::Translucent);
    _reordered = drawn;
    _reordered.MarkNone();
    _later = drawn;
    OrderSolids({calls.begin(), translucent}, {translucent, calls.end()});
    OrderTranslucent({translucent, calls.end()});
    // What is not drawn again at all stays as it is.
    _reordered.KeepOnly(drawn);
    wholeTiles.Add(_reordered);
}

void DrawHistory::OrderSolids(std::span<Drawn> solids, std::span<const Drawn> translucent) {
    // A steady solid that may touch a moving one before it is drawn again after it. But that would cover what the
    // steady picture laid over it, so where glass may lie over it the tiles where the two meet are drawn whole
    // instead. A floor, or what lies on the ground, is neither: only what lies as flat could meet it at the same
    // depth. And every tile of a moving floor, or of a moving solid on the ground, is drawn whole: the steady shadows
    // on it would lie beneath it, and the steady picture's single depth for a pixel cannot tell apart floors that lie
    // a hair's breadth apart.
    _later.MarkNone();
    for (const Drawn& call : translucent)
        if (call.Steady && !OnTheGround(call.Call)) _later.Mark(call.Pixels);
    _moving.MarkNone();
    _movingBefore.clear();
    for (Drawn& call : solids) {
        if (!call.Steady) {
            _moving.Mark(call.Pixels);
            _movingBefore.push_back(&call);
            if (LiesFlat(call.Call)) _reordered.Mark(call.Pixels);
        } else if (LiesFlat(call.Call) || !_moving.Marks(call.Pixels) || !MeetsMoving(call)) {
            continue;
        } else if (_later.Marks(call.Pixels)) {
            _reordered.Mark(call.Pixels, _moving);
        } else {
            call.AfterMoving = true;
        }
    }
}

bool DrawHistory::MeetsMoving(Drawn& call) const {
    // Two solids can only tie where they lie at one depth, so in one place; a hundredth of a unit is far more than a
    // step of depth. Elsewhere the steady picture already holds the call in its order.
    constexpr float Apart = 0.01f;
    bool meets = false;
    for (const Drawn* moving : _movingBefore) {
        const Area both = call.Pixels.Overlap(moving->Pixels);
        if (both.Empty() || glm::any(glm::lessThan(call.Placed.Max + Apart, moving->Placed.Min)) ||
            glm::any(glm::lessThan(moving->Placed.Max + Apart, call.Placed.Min)))
            continue;
        call.Meets = meets ? Area{glm::min(call.Meets.Min, both.Min), glm::max(call.Meets.Max, both.Max)} : both;
        meets = true;
    }
    return meets;
}

void DrawHistory::OrderTranslucent(std::span<const Drawn> translucent) {
    // Moving glass or shadow would be laid over the steady ones that come after it, which it lies beneath when all is
    // drawn in order. So where one may touch them, the tiles are drawn whole; but for shadows over shadows. Walked
    // from the last, so that `_later` holds where the steady calls after each one are, and `_laterGlass` those that
    // are not shadows.
    _later.MarkNone();
    _laterGlass = _later;
    const auto first = std::ranges::find_if(translucent, [](const Drawn& call) { return !call.Steady; });
    for (auto call = translucent.end(); call != first;) {
        --call;
        const bool shadow = IsShadow(call->Call);
        if (call->Steady) {
            _later.Mark(call->Pixels);
            if (!shadow) _laterGlass.Mark(call->Pixels);
        } else {
            _reordered.Mark(call->Pixels, shadow ? _laterGlass : _later);
        }
    }
}

void DrawHistory::Record(const View& view, Frame& frame) const {
    const DrawList& list = *view.List;
    frame.ViewProjection = list.ViewProjection();
    frame.Viewport = list.Viewport();
    frame.Background = view.Background;
    frame.ClearsDepth = view.ClearsDepth;
    frame.Drawn.clear();
    for (const bool translucent : {false, true})
        for (const DrawCall& call : translucent ? list.Translucent : list.Solid)
            frame.Drawn.push_back({call, list.PixelsOf(call), translucent, call.Triangles->Stamp()});
    for (Drawn& drawn : frame.Drawn) {
        drawn.Key = KeyOf(drawn);
        drawn.Placed = drawn.Call.Extent.Transformed(drawn.Call.Matrix);
    }
    frame.Billboards = list.BillboardAreas;
}

void DrawHistory::MarkChanges(const Frame& before, Frame& now, ScreenTiles& tiles) {
    // Particles are seldom still, so their pixels then and now are always drawn again.
    for (const Frame* frame : {&before, static_cast<const Frame*>(&now)})
        for (const Area& pixels : frame->Billboards) tiles.Mark(pixels);

    for (Drawn& call : now.Drawn) call.Steady = true;
    _changes.Compare<Drawn>(
        before.Drawn, now.Drawn, [](const Drawn& call) { return call.Key; }, SameCall,
        [&](std::uint32_t index) { tiles.Mark(before.Drawn[index].Pixels); },
        [&](std::uint32_t index) {
            now.Drawn[index].Steady = false;
            tiles.Mark(now.Drawn[index].Pixels);
        });
}

} // namespace wardwell
