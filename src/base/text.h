#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wardwell {

// All text is UTF-8. A byte that is not valid there decodes as the replacement character.

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Whether a character is a letter of any script.
bool IsLetter(char32_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Compares without regard to the case of ASCII letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Outside text in quotes for an error message, cut short when it is long.
std::string Quote(std::string_view text);

} // namespace wardwell
