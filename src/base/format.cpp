#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/big_integer.h"
#include "base/numeric.h"
#include "base/text.h"

namespace wardwell {
namespace {

/// How many digits a number shows on either side of the point.
struct DigitCounts {
    int LeastWhole = 1;
    int LeastFraction = 0;
    int MostFraction = 0;
};

DigitCounts ParseStyle(std::string_view style) {
    constexpr int MostDigits = 99;
    if (style[0] == 'D' || style[0] == 'F') {
        const auto count = style.size() > 1 ? TryParseInt64(style.substr(1)) : (style[0] == 'F' ? 2 : 1);
        if (count && *count >= 0 && *count <= MostDigits) {
            const int digits = static_cast<int>(*count);
            return style[0] == 'D' ? DigitCounts{digits, 0, 0} : DigitCounts{1, digits, digits};
        }
    } else if (style.size() <= MostDigits && style.find_first_not_of("0#.") == std::string_view::npos) {
        const auto whole = style.substr(0, style.find('.'));
        const auto fraction = style.substr(std::min(whole.size() + 1, style.size()));
        const auto zeros = [](std::string_view digits) { return static_cast<int>(std::ranges::count(digits, '0')); };
        return {zeros(whole), zeros(fraction), static_cast<int>(fraction.size())};
    }
    throw FormatError("Unknown number style " + Quote(style));
}

// Rounds the shortest decimal form, so that 2.675f shows as 2.68 although the float lies just below.
std::string ApplyStyle(const std::string& decimal, const DigitCounts& counts) {
    const auto mark = std::min(decimal.find('e'), decimal.size());
    const auto point = std::min(decimal.find('.'), mark);
    const auto exponent = mark < decimal.size() ? ParseInt64(decimal.substr(mark + 1)) : 0;
    const auto decimals = point < mark ? static_cast<std::int64_t>(mark - point - 1) : 0;
    const auto shift = static_cast<int>(exponent - decimals + counts.MostFraction);
    const auto exact = BigInteger::Parse(ReplaceAll(decimal.substr(0, mark), ".", ""));
    const auto step = BigInteger::Pow(10, std::max(0, -shift));
    const auto rounded = (exact * exact.Sign() * BigInteger::Pow(10, std::max(0, shift)) + step / 2) / step;

    auto digits = rounded.IsZero() ? "" : rounded.ToString();
    digits.insert(0, std::max<std::ptrdiff_t>(0, counts.LeastWhole + counts.MostFraction - std::ssize(digits)), '0');
    auto fraction = digits.substr(digits.size() - counts.MostFraction);
    digits.resize(digits.size() - fraction.size());
    while (std::ssize(fraction) > counts.LeastFraction && fraction.back() == '0') fraction.pop_back();
    return (exact < 0 && !rounded.IsZero() ? "-" : "") + digits + (fraction.empty() ? "" : "." + fraction);
}

std::string Render(const std::string& text, std::string_view) {
    return text;
}

template <class Number>
std::string Render(Number number, std::string_view style) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    const auto decimal = fmt::format("{}", number);
    return style.empty() ? decimal : ApplyStyle(decimal, ParseStyle(style));
}

} // namespace

std::string FormatList(std::string_view pattern, const std::vector<FormatArgument>& arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            text += pattern[at++];
        } else {
            const auto end = pattern.find('}', at);
            if (c == '}' || end == std::string_view::npos) throw FormatError("Unmatched brace in " + Quote(pattern));
            const auto item = pattern.substr(at + 1, end - at - 1);
            const auto colon = std::min(item.find(':'), item.size());
            const auto index = TryParseInt64(item.substr(0, colon));
            if (!index || *index < 0 || *index >= std::ssize(arguments))
                throw FormatError("No value for " + Quote(item) + " in " + Quote(pattern));
            const auto style = item.substr(std::min(colon + 1, item.size()));
            text += std::visit([&](const auto& value) { return Render(value, style); }, arguments[*index].Value);
            at = end;
        }
    }
    return text;
}

} // namespace wardwell
