#include "ui/framework/canvas_setup.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void CanvasSettings::Start() {
    auto& canvas = Object().Require<Canvas>();
    if (canvas.Mode == Canvas::Space::World) return;
    canvas.Reference = {1080, 1920};
    // On a phone this matches the width. On a tablet that would leave too little height for a window.
    canvas.ScaleMode = Canvas::Scaling::Contain;
    canvas.Match = 0;
}

void CanvasScaleMap::Pair::Read(FieldReader& read) {
    read("width", Width)("height", Height)("match", Match);
}

void CanvasScaleMap::Read(FieldReader& read) {
    read("matchs", Matchs);
}

void CanvasScaleMap::Awake() {
    auto& canvas = Object().Require<Canvas>();
    if (Matchs.empty() || canvas.ScaleMode != Canvas::Scaling::MatchWidthOrHeight) return;
    const Vec2 screen = canvas.ScreenSize();
    const auto distance = [&](const Pair& pair) { return std::abs(pair.Height / pair.Width - screen.y / screen.x); };
    canvas.Match = std::ranges::min_element(Matchs, {}, distance)->Match;
}

} // namespace wardwell
