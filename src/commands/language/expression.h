#pragma once

#include <memory>
#include <vector>

#include "base/json_fwd.h"
#include "model/scripting/var.h"

namespace wardwell {

class ExecutionConfig;

/// One node of a parsed script: a literal or a command call.
class IExpression {
public:
    virtual ~IExpression() = default;
    virtual VarPtr Execute(ExecutionConfig& config) const = 0;
};

using ExpressionPtr = std::unique_ptr<const IExpression>;
/// A list argument. A JSON null leaves its entry empty.
using ExpressionList = std::vector<ExpressionPtr>;

/// Parses a whole tree. Names and contexts are looked up only when a node runs, so a branch not taken cannot fail.
ExpressionPtr ParseExpression(const Json& token);

} // namespace wardwell
