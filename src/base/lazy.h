#pragma once

#include <functional>
#include <utility>

namespace wardwell {

/// A dependency that is looked up at its first use, for services that need each other. Take it by value.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T&()> find) : _find(std::move(find)) {}

    T& operator*() const { return *(_found ? _found : _found = &_find()); }
    T* operator->() const { return &**this; }

private:
    std::function<T&()> _find;
    mutable T* _found = nullptr;
};

template <class T>
inline constexpr bool IsLazy = false;
template <class T>
inline constexpr bool IsLazy<Lazy<T>> = true;

} // namespace wardwell
