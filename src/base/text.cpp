/*
 * Converts between UTF-8 and code points with utf8proc, and builds the string helpers around that.
 * Case mapping and quoting decode the text, then encode it again, while searching, splitting and
 * trimming work on the bytes directly.
 */
#include "base/text.h"

#include <utf8proc.h>

#include <algorithm>

namespace wardwell {
namespace {

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    auto characters = DecodeUtf8(text);
    for (auto& character : characters) character = map(character);
    return EncodeUtf8(characters);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        // A result that is not positive marks an invalid sequence. One byte is skipped then, so
        // that the loop advances and decoding resumes at the next byte.
        characters += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const auto character : text) {
        utf8proc_uint8_t buffer[4];
        bytes.append(buffer, buffer + utf8proc_encode_char(character, buffer));
    }
    return bytes;
}

bool IsLetter(char32_t character) {
    const auto category = utf8proc_category(character);
    // Relies on utf8proc numbering its letter categories consecutively, from uppercase (LU) to
    // other letters (LO).
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Blanks);
    // Text of nothing but blanks has to leave here, as there is no first character to cut from.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const auto end = text.find(separator);
        // With no separator left, end is npos and the piece is the whole rest. So "a,,b" gives
        // "a", "" and "b", and empty text gives one empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so a later piece with the same text as the first still
        // gets its separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 forever without consuming anything. Replacements are
    // not searched again: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string Quote(std::string_view text) {
    constexpr std::size_t Longest = 80;
    // The cut counts bytes and may split a character; decoding and encoding again turns the broken
    // rest into replacement characters, so the message stays valid UTF-8.
    return "'" + EncodeUtf8(DecodeUtf8(text.substr(0, Longest))) + (text.size() > Longest ? "...'" : "'");
}

} // namespace wardwell
