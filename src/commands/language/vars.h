#pragma once

#include <utility>

#include "model/scripting/var.h"

namespace wardwell {

/// The result of every command that yields nothing.
class NullVar final : public IVar {
public:
    static const VarPtr& Instance();

    std::string AsString() const override { return {}; }
    std::int64_t AsInteger() const override { return 0; }
    bool AsBoolean() const override { return false; }
    BigInteger AsBigInteger() const override { return 0; }
};

/// True or false.
class BooleanVar final : public IVar {
public:
    static const VarPtr& Of(bool value);
    explicit BooleanVar(bool value) : _value(value) {}

    std::string AsString() const override { return _value ? "true" : ""; }
    std::int64_t AsInteger() const override { return _value ? 1 : 0; }
    bool AsBoolean() const override { return _value; }
    BigInteger AsBigInteger() const override { return AsInteger(); }

private:
    bool _value;
};

/// The two kinds of number, which are the only values that compare.
class NumberVar : public IVar {
public:
    /// Negative, zero or positive; fails when `other` is no number.
    int CompareTo(const IVar& other) const;

    std::string AsString() const final { return AsBigInteger().ToString(); }
    bool AsBoolean() const final { return !AsBigInteger().IsZero(); }
};

/// A 64-bit integer.
class IntegerVar final : public NumberVar {
public:
    static VarPtr Of(std::int64_t value);
    explicit IntegerVar(std::int64_t value) : _value(value) {}

    std::int64_t AsInteger() const override { return _value; }
    BigInteger AsBigInteger() const override { return _value; }

private:
    std::int64_t _value;
};

/// An integer of any size. It never narrows, so a script cannot work with small balances and break on large ones.
class BigIntegerVar final : public NumberVar {
public:
    static VarPtr Of(BigInteger value);
    explicit BigIntegerVar(BigInteger value) : _value(std::move(value)) {}

    std::int64_t AsInteger() const override;
    BigInteger AsBigInteger() const override { return _value; }

private:
    BigInteger _value;
};

/// A text, which unlike a literal is never read as a number.
class StringVar final : public IVar {
public:
    static VarPtr Of(std::string value);
    explicit StringVar(std::string value) : _value(std::move(value)) {}

    std::string AsString() const override { return _value; }
    std::int64_t AsInteger() const override { return 0; }
    bool AsBoolean() const override { return !_value.empty(); }
    BigInteger AsBigInteger() const override { return 0; }

private:
    std::string _value;
};

} // namespace wardwell
