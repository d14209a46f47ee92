#pragma once

#include "base/lazy.h"

namespace wardwell {

/// Yields an object on demand.
template <class T>
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual T& Value() const = 0;
};

/// Resolves its object at the first read, so that the object may itself depend on the reader.
template <class T>
class LazyDataProvider final : public IDataProvider<T> {
public:
    explicit LazyDataProvider(Lazy<T> value) : _value(std::move(value)) {}
    T& Value() const override { return *_value; }

private:
    Lazy<T> _value;
};

} // namespace wardwell
