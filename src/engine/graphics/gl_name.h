#pragma once

#include <utility>

namespace wardwell {

/// Owns one object of the graphics context.
class GlName {
public:
    using Deleter = void (*)(unsigned name);

    GlName() = default;
    GlName(unsigned name, Deleter deleter) : _name(name), _deleter(deleter) {}
    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)), _deleter(other._deleter) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_deleter, other._deleter);
        return *this;
    }
    ~GlName() {
        if (_name) _deleter(_name);
    }

    /// Makes an object through one of the API's generate and delete pairs.
    template <auto Generate, auto Delete>
    static GlName Make() {
        unsigned name = 0;
        Generate(1, &name);
        return {name, [](unsigned doomed) { Delete(1, &doomed); }};
    }

    operator unsigned() const { return _name; }

private:
    unsigned _name = 0;
    Deleter _deleter = nullptr;
};

} // namespace wardwell
