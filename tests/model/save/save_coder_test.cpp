/*
 * Checks the JSON encoder and decoder under the save format: the text form of the value kinds, the
 * way back, and what a missing key means for the kind asked for. Values go in through one encoder,
 * its root is written as text, and a decoder parsed from that text must return them.
 */
#include "model/save/json_decoder.h"
#include "model/save/json_encoder.h"
#include "support/base/throws.h"

namespace wardwell {
namespace {

using ::testing::ElementsAre;

struct Leaf final : IEncodable {
    explicit Leaf(int number) : Number(number) {}
    void Encode(IEncoder& encoder) const override { encoder.Encode("N", Number); }
    int Number;
};

TEST(SaveCoder, WritesEachKindOfValueInItsFormAndReadsItBack) {
    // Far outside 64 bits, so it has to travel as a decimal string.
    const auto huge = -BigInteger::Pow(10, 30);
    JsonEncoder encoder;
    encoder.Encode("Flag", true);
    encoder.Encode("Text", "hello");
    encoder.Encode("Huge", huge);
    encoder.Encode("Longs", std::vector<std::int64_t>{1, 5'000'000'000});
    encoder.Encode("Leaves", std::vector{Leaf(1), Leaf(2)});
    // The keys are out of alphabetical order on purpose, to show that insertion order survives in
    // the text.
    encoder.Encode("Names", OrderedMap<std::string, std::string>{{"b", "x"}, {"a", "y"}});
    encoder.Encode("Named", OrderedMap<std::string, Leaf>{{"only", Leaf(3)}});
    // A null leaves no trace here, not even a key with a null value.
    encoder.EncodeNotNull("Nothing", nullptr);
    const auto text = WriteJson(encoder.Root());
    EXPECT_EQ(text, R"({"Flag":1,"Text":"hello","Huge":"-1000000000000000000000000000000","Longs":[1,5000000000],)"
                    R"("Leaves":[{"N":1},{"N":2}],"Names":{"b":"x","a":"y"},"Named":{"only":{"N":3}}})");
    // A key can be written once per object; a second write throws and does not overwrite.
    EXPECT_THROW(encoder.Encode("Flag", false), DuplicateKeyError);

    const auto decoder = JsonDecoder::Parse(text);
    std::vector<std::int64_t> longs;
    OrderedMap<std::string, std::string> names;
    OrderedMap<std::string, int> named;
    decoder->DecodeList("Longs", longs);
    decoder->DecodeDictionary("Names", names);
    decoder->DecodeDictionary("Named", named, [](const DecoderPtr& leaf) { return leaf->DecodeInteger("N"); });
    EXPECT_EQ(decoder->DecodeBigInteger("Huge"), huge);
    EXPECT_THAT(longs, ElementsAre(1, 5'000'000'000));
    EXPECT_EQ(names.At("a"), "y");
    EXPECT_EQ(named.At("only"), 3);
    // Decoding adds to the given map without clearing it, so a second pass into the filled map
    // meets its own keys.
    EXPECT_THROW(decoder->DecodeDictionary("Names", names), DuplicateKeyError);
}

TEST(SaveCoder, AnAbsentKeyReadsAsItsKindSays) {
    const auto decoder = JsonDecoder::Parse(R"({"Two": 2, "Minus": -1})");
    // A bool is true for a number above zero: 2 reads as true, -1 as false.
    EXPECT_TRUE(decoder->DecodeBool("Two"));
    EXPECT_FALSE(decoder->DecodeBool("Minus") || decoder->DecodeBool("Gone"));
    EXPECT_EQ(decoder->DecodeLong("Gone"), 0);
    // Flags, numbers, strings and nullable objects fall back to false, zero or nothing, while the
    // three kinds below throw.
    EXPECT_FALSE(decoder->DecodeString("Gone") || decoder->DecodeObjectOrNull("Gone"));
    EXPECT_ERROR(decoder->DecodeObject("Gone"), Error, "DecodeObject no key 'Gone' founded");
    EXPECT_ERROR(decoder->DecodeBigInteger("Gone"), Error, "Gone is missing");
    EXPECT_ERROR(decoder->DecodeDictionary("Gone"), Error, "Gone is missing");
}

} // namespace
} // namespace wardwell
