/*
 * Tests how JSON is parsed and read into structs, with Shelf as a sample that can hold more of its
 * kind. ReadJson goes through Shelf's Read(), which names each field once; errors carry the path
 * of names and indexes to the bad value. Integers too wide for 64 bits are kept as strings, so
 * that no digit is lost.
 */
#include "base/field_reader.h"

#include "base/json.h"
#include "support/base/throws.h"

namespace wardwell {
namespace {

struct Shelf {
    std::string Name;
    int Count = 7;
    std::vector<Shelf> Below;
    OrderedMap<int, std::string> Labels;

    void Read(FieldReader& read) { read("name", Name)("count", Count)("below", Below)("labels", Labels); }
};

TEST(FieldReader, PrefersTheExactKeyAndKeepsDefaults) {
    // "name" wins over "NAME" and its number is read as text, "Below" serves for "below" as there
    // is no exact key, and "x" is passed over. Labels keep the order of the document, so 9 comes
    // before 2.
    const auto shelf = ReadJson<Shelf>(
        ParseJson(R"({"NAME": "no", "name": 12, "Below": [{"count": 1}], "labels": {"9": "a", "2": "b"}, "x": 0})"));
    EXPECT_EQ(shelf.Name, "12");
    EXPECT_EQ(shelf.Count, 7);
    EXPECT_EQ(shelf.Below.at(0).Count, 1);
    EXPECT_EQ(shelf.Labels.begin()->first, 9);
}

TEST(FieldReader, NamesTheWayToABadValue) {
    // The count is one more than a 32-bit int can hold.
    EXPECT_ERROR(ReadJson<Shelf>(ParseJson(R"({"below": [{}, {"count": 2147483648}]})")), JsonError,
                 "below: [1]: count: expected a 32-bit integer");
    ReadContext strict;
    // Unknown fields fail only when the context asks for it.
    strict.RejectsUnknownFields = true;
    Shelf shelf;
    EXPECT_ERROR(ReadValue(ParseJson(R"({"below": [{"cuont": 1}]})"), shelf, strict), JsonError,
                 "below: [0]: unknown field 'cuont'");
}

TEST(FieldReader, ReadsEveryDigitOfAnIntegerBeyond64Bits) {
    const std::string digits = "-123456789012345678901234567890";
    EXPECT_EQ(ReadJson<std::string>(ParseJson(digits)), digits);
    EXPECT_EQ(ReadJson<std::string>(ParseJson("18446744073709551615")), "18446744073709551615");
    EXPECT_FLOAT_EQ(ReadJson<float>(ParseJson(digits)), -1.2345679e29f);
    EXPECT_ERROR(ReadJson<std::int64_t>(ParseJson(digits)), JsonError, "expected an integer");
    // The exponent makes this a floating-point number, so its digits aren't kept.
    EXPECT_EQ(ReadJson<std::string>(ParseJson("1e30")), "1e+30");
}

TEST(Json, LimitsNestingButNotBracketsInStrings) {
    // Only two of these brackets nest; the others follow an escaped quote and are still inside the
    // string.
    EXPECT_NO_THROW(ParseJson(R"([["\"[[["]])", 2));
    EXPECT_ERROR(ParseJson("[[[]]]", 2), JsonError, "deeper than 2");
    for (const auto* text : {"", "{", "[1e999]", "{} x"}) EXPECT_THROW(ParseJson(text), JsonError) << text;
}

TEST(Json, BuildsTheTreeThatTheLibraryBuildsButForWideIntegers) {
    for (const auto* text :
         {"null", "-0", R"("a")", R"({"b": 1, "a": [true, false, null, -2, 1.5, {}], "c": {"d": []}})",
          R"({"a": 1, "b": [2, {"c": 3}], "a": {"e": 4}})", "[[[], {}], [1e2, 18446744073709551615, 0.5]]"})
        EXPECT_EQ(ParseJson(text), Json::parse(text)) << text;
    // 18446744073709551615 above still fits an unsigned 64-bit number; this one fits neither kind
    // and becomes a string.
    EXPECT_EQ(ParseJson(R"({"n": [-18446744073709551616]})"), Json::parse(R"({"n": ["-18446744073709551616"]})"));
}

TEST(Json, TellsTheIntegersThatFit64Bits) {
    // A fraction, a string and a boolean give nothing, even where the value looks whole, as in
    // 1.0.
    for (const auto& [text, value] : std::vector<std::pair<std::string, std::optional<std::int64_t>>>{
             {"9223372036854775807", INT64_MAX},
             {"-9223372036854775808", INT64_MIN},
             {"9223372036854775808", std::nullopt},
             {"18446744073709551616", std::nullopt},
             {"0", 0},
             {"1.0", std::nullopt},
             {R"("1")", std::nullopt},
             {"true", std::nullopt},
         })
        EXPECT_EQ(Int64Of(ParseJson(text)), value) << text;
}

} // namespace
} // namespace wardwell
