#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wardwell {

/// One value for a composite format: text, a number, a boolean, or anything with a `ToString`.
struct FormatArgument {
    std::variant<std::string, std::int64_t, float, double> Value;

    FormatArgument(std::string_view text) : Value(std::string(text)) {}
    FormatArgument(const std::string& text) : Value(text) {}
    FormatArgument(const char* text) : Value(std::string(text)) {}
    FormatArgument(char character) : Value(std::string(1, character)) {}
    FormatArgument(bool flag) : Value(std::string(flag ? "True" : "False")) {}
    FormatArgument(float number) : Value(number) {}
    FormatArgument(double number) : Value(number) {}
    template <std::integral T>
    FormatArgument(T number) : Value(static_cast<std::int64_t>(number)) {}
    template <class T>
    requires requires(const T& value) { std::string(value.ToString()); }
    FormatArgument(const T& value) : Value(std::string(value.ToString())) {}
};

std::string FormatList(std::string_view pattern, const std::vector<FormatArgument>& arguments);

/// Fills "{0}", "{1}" and so on; "{{" and "}}" are braces. A number may have a style: "{0:D}", "{0:D3}", "{0:F2}", or a
/// picture of required and optional digits such as "{0:00}", "{0:0.##}" or "{0:#.##}"; halves round away from zero.
/// Patterns can come from language files, so a broken one is a FormatError.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

} // namespace wardwell
