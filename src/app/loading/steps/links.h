#pragma once

#include <optional>
#include <utility>

#include "base/error.h"

namespace wardwell {

/// A place where a waiting step finds a value that someone else supplies.
template <class T>
class ILink {
public:
    virtual ~ILink() = default;

    virtual bool HasValue() const = 0;
    virtual const T& Value() const = 0;
    virtual T ValueOrDefault() const = 0;
};

/// Keeps the value that it was made with, or none.
template <class T>
class LinkImmutable : public ILink<T> {
public:
    LinkImmutable() = default;
    explicit LinkImmutable(T value) : _value(std::move(value)) {}

    bool HasValue() const final { return _value.has_value(); }
    const T& Value() const final { return _value ? *_value : throw Error("No value set"); }
    T ValueOrDefault() const final { return _value.value_or(T{}); }

protected:
    std::optional<T> _value;
};

/// Keeps the first value that it is given.
template <class T>
class LinkImmutableDeferred final : public LinkImmutable<T> {
public:
    using LinkImmutable<T>::LinkImmutable;

    void TryAssign(T value) {
        if (!this->_value) this->_value = std::move(value);
    }
};

/// Keeps the last value that it is given.
template <class T>
class LinkMutable final : public LinkImmutable<T> {
public:
    using LinkImmutable<T>::LinkImmutable;

    void Assign(T value) { this->_value = std::move(value); }
};

} // namespace wardwell
