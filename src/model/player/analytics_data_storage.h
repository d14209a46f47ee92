/*
 * Holds three plain values about the player's start; the setters overwrite them unchecked, and
 * loading replaces all three together.
 */
#pragma once

#include "model/clock/date_time_utils.h"
#include "model/save/encodable.h"

namespace wardwell {

class IAnalyticsDataDecoder;

/// When the player first came, and what analytics tracks about that first day.
class AnalyticsDataStorage final : public IEncodable {
public:
    UtcTime FirstOpen() const { return _firstOpen; }
    void SetFirstOpen(UtcTime firstOpen) { _firstOpen = firstOpen; }
    bool IsNewUser() const { return _isNewUser; }
    void SetIsNewUser(bool isNewUser) { _isNewUser = isNewUser; }
    int WatchedAdsDayZero() const { return _watchedAdsDayZero; }
    void SetWatchedAdsDayZero(int count) { _watchedAdsDayZero = count; }

    void Encode(IEncoder& encoder) const override;
    void SetupFromDecoder(const IAnalyticsDataDecoder& decoder);

private:
    // Keeps its default value until `SetFirstOpen` or `SetupFromDecoder` gives it another.
    UtcTime _firstOpen;
    bool _isNewUser = false;
    int _watchedAdsDayZero = 0;
};

} // namespace wardwell
