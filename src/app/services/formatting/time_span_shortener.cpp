/*
 * Splits a duration into whole units by remainder and division, and puts the localized suffix
 * behind each count.
 */
#include "app/services/formatting/time_span_shortener.h"

#include "app/services/localization/localization_manager.h"

namespace wardwell {

std::string TimeSpanShortener::Shorten(std::chrono::milliseconds timeSpan) const {
    constexpr std::chrono::seconds Second(1), Minute(60), Hour = 60 * Minute, Day = 24 * Hour;
    const auto unit = [this](std::int64_t count, const char* suffixKey) {
        return std::to_string(count) + _localization.GetText(suffixKey);
    };
    // The remainder drops whole hours: 3725 seconds leave 125, which is 2 minutes.
    const auto minutes = unit(timeSpan % Hour / Minute, "uiSuffixMinShort");
    if (timeSpan < Hour) return minutes + " " + unit(timeSpan % Minute / Second, "uiSuffixSecShort");
    const auto hoursAndMinutes = unit(timeSpan % Day / Hour, "uiSuffixHourShort") + " " + minutes;
    // Days are not wrapped, so a long span simply shows a larger day count.
    return timeSpan < Day ? hoursAndMinutes : unit(timeSpan / Day, "uiSuffixDayShort") + " " + hoursAndMinutes;
}

} // namespace wardwell
