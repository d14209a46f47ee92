#pragma once

#include <utility>

#include "base/json.h"
#include "model/scripting/var.h"

namespace wardwell {

/// A literal as it stands in a script: a JSON string, number, boolean or null.
class JsonVar final : public IVar {
public:
    explicit JsonVar(Json token) : _token(std::move(token)) {}

    std::string AsString() const override;
    std::int64_t AsInteger() const override;
    bool AsBoolean() const override;
    BigInteger AsBigInteger() const override;

private:
    Json _token;
};

} // namespace wardwell
