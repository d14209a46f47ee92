#pragma once

namespace wardwell {

/// Holds the first place in the start order. The engine's own input does all that the game needs of it.
class InputService {
public:
    void Start() {}
    void Dispose() {}
};

} // namespace wardwell
