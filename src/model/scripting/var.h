#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/big_integer.h"

namespace wardwell {

/// An immutable value of the command language, read through one of four conversions.
class IVar {
public:
    virtual ~IVar() = default;

    virtual std::string AsString() const = 0;
    virtual std::int64_t AsInteger() const = 0;
    virtual bool AsBoolean() const = 0;
    virtual BigInteger AsBigInteger() const = 0;
};

using VarPtr = std::shared_ptr<const IVar>;

} // namespace wardwell
