#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "base/error.h"

namespace wardwell {

/// The base of whatever a handle can point at.
class Destroyable {
public:
    Destroyable(const Destroyable&) = delete;
    Destroyable& operator=(const Destroyable&) = delete;

    bool IsDestroyed() const { return !*_alive; }

protected:
    Destroyable() = default;
    ~Destroyable() { MarkDestroyed(); }
    void MarkDestroyed() { *_alive = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// Points at a scene object or a component, and reads empty once that is destroyed.
/// Going through an empty handle is a NullReferenceError. `T` may be only declared where the handle is a field.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _alive(target ? static_cast<const Destroyable*>(target)->_alive : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return Required(Get(), "scene object or component"); }
    T* operator->() const { return &**this; }
    void Reset() { *this = Handle(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

} // namespace wardwell
