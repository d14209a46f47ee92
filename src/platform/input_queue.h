#pragma once

#include <utility>
#include <variant>
#include <vector>

namespace wardwell {

enum class TouchPhase { Down, Move, Up, Cancel };

/// A finger, or the mouse while its left button is held. Pixels from the bottom left corner of the display.
struct RawTouch {
    TouchPhase Phase = TouchPhase::Down;
    int Finger = 0;
    float X = 0;
    float Y = 0;
};

/// A turn of the mouse wheel over a point of the display; positive notches are away from the player.
struct RawWheel {
    float Notches = 0;
    float X = 0;
    float Y = 0;
};

/// The phone's back key, or Escape.
struct RawBackKey {};

using RawInput = std::variant<RawTouch, RawWheel, RawBackKey>;

/// What the player did since the last frame, oldest first. The window posts to it, and so may a test.
class InputQueue {
public:
    void Post(const RawInput& input) { _pending.push_back(input); }
    std::vector<RawInput> Take() { return std::exchange(_pending, {}); }

private:
    std::vector<RawInput> _pending;
};

} // namespace wardwell
