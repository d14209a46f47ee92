/*
 * Checks how script values of different kinds turn into text, integers, booleans and big integers.
 * A table pairs a value with its four expected results, and one loop runs the conversions. Three
 * of them go through a wrapper that turns a thrown Error into an empty optional, so a refusal is
 * compared like any other result.
 */
#include <optional>

#include "commands/language/json_var.h"
#include "commands/language/vars.h"
#include "support/base/throws.h"

namespace wardwell {
namespace {

template <class Convert>
auto Attempt(Convert convert) -> std::optional<decltype(convert())> {
    try {
        return convert();
    } catch (const Error&) {
        return std::nullopt;
    }
}

VarPtr Literal(std::string_view json) {
    return std::make_shared<JsonVar>(ParseJson(json));
}

TEST(Values, ConvertByKind) {
    constexpr auto fails = std::nullopt;
    // The kind matters, not just the content: StringVar "5" gives integer 0, while the JSON string
    // " +5 " gives 5. JSON 2.5 and 3.5 become 2 and 4, so halves go to the even neighbour. 2 to
    // the power 63 is one too large for a 64-bit integer.
    const struct {
        VarPtr Value;
        std::string Text;
        std::optional<std::int64_t> Integer;
        std::optional<bool> Boolean;
        std::optional<BigInteger> Big;
    } cases[] = {
        {NullVar::Instance(), "", 0, false, 0},
        {BooleanVar::Of(true), "true", 1, true, 1},
        {BooleanVar::Of(false), "", 0, false, 0},
        {IntegerVar::Of(-3), "-3", -3, true, -3},
        {BigIntegerVar::Of(7), "7", fails, true, 7},
        {StringVar::Of("5"), "5", 0, true, 0},
        {Literal(R"(" +5 ")"), " +5 ", 5, fails, 5},
        {Literal(R"("2.5")"), "2.5", fails, fails, fails},
        {Literal(R"(" TRUE ")"), " TRUE ", fails, true, fails},
        {Literal("0"), "0", 0, false, 0},
        {Literal("2.5"), "2.5", 2, true, fails},
        {Literal("3.5"), "3.5", 4, true, fails},
        {Literal("9223372036854775808"), "9223372036854775808", fails, true, BigInteger::Pow(2, 63)},
        {Literal("-123456789012345678901234567890"), "-123456789012345678901234567890", fails, true,
         -BigInteger::Parse("123456789012345678901234567890")},
        {Literal("false"), "False", 0, false, fails},
        {Literal("null"), "", fails, fails, fails},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        EXPECT_EQ(expected.Value->AsString(), expected.Text);
        EXPECT_EQ(Attempt([&] { return expected.Value->AsInteger(); }), expected.Integer);
        EXPECT_EQ(Attempt([&] { return expected.Value->AsBoolean(); }), expected.Boolean);
        EXPECT_EQ(Attempt([&] { return expected.Value->AsBigInteger(); }), expected.Big);
    }
}

} // namespace
} // namespace wardwell
