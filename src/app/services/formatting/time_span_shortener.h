#pragma once

#include <chrono>
#include <string>

namespace wardwell {

class ILocalizationResolver;

/// Writes a duration as its two or three largest units: "1h 2m".
class TimeSpanShortener {
public:
    explicit TimeSpanShortener(const ILocalizationResolver& localization) : _localization(localization) {}

    std::string Shorten(std::chrono::milliseconds timeSpan) const;

private:
    const ILocalizationResolver& _localization;
};

} // namespace wardwell
