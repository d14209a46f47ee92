#include "commands/language/vars.h"

#include "base/error.h"

namespace wardwell {

const VarPtr& NullVar::Instance() {
    static const VarPtr instance = std::make_shared<NullVar>();
    return instance;
}

const VarPtr& BooleanVar::Of(bool value) {
    static const VarPtr yes = std::make_shared<BooleanVar>(true);
    static const VarPtr no = std::make_shared<BooleanVar>(false);
    return value ? yes : no;
}

int NumberVar::CompareTo(const IVar& other) const {
    if (!dynamic_cast<const NumberVar*>(&other)) throw Error("Cant compare");
    return (AsBigInteger() - other.AsBigInteger()).Sign();
}

VarPtr IntegerVar::Of(std::int64_t value) {
    return std::make_shared<IntegerVar>(value);
}

VarPtr BigIntegerVar::Of(BigInteger value) {
    return std::make_shared<BigIntegerVar>(std::move(value));
}

std::int64_t BigIntegerVar::AsInteger() const {
    throw Error("Cast is forbidden");
}

VarPtr StringVar::Of(std::string value) {
    return std::make_shared<StringVar>(std::move(value));
}

} // namespace wardwell
