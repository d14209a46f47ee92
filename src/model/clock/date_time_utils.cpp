/*
 * Converts between Unix time and UtcTime; seconds are checked against the supported date range on
 * the way in, while nothing is checked on the way out.
 */
#include "model/clock/date_time_utils.h"

#include "base/error.h"
#include "base/format.h"

namespace wardwell {

UtcTime DateTimeUtils::ToDateTime(std::int64_t seconds) {
    constexpr std::int64_t StartOfYear1 = -62'135'596'800;
    constexpr std::int64_t EndOfYear9999 = 253'402'300'799;
    if (seconds < StartOfYear1 || seconds > EndOfYear9999)
        throw ArgumentOutOfRangeError(Format("The Unix time {0} is not a date", seconds));
    return UnixEpoch + std::chrono::seconds(seconds);
}

std::int64_t DateTimeUtils::ToLongTime(UtcTime date) {
    // The cast drops the fraction towards zero: 1999 ms gives 1 and -1500 ms gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(date - UnixEpoch).count();
}

std::int64_t DateTimeUtils::ToLongTimeMilliseconds(UtcTime date) {
    return (date - UnixEpoch).count();
}

} // namespace wardwell
