/*
 * Writes the record of the player's start to a save and fills it again from a decoder, without
 * posting any notification.
 */
#include "model/player/analytics_data_storage.h"

#include "model/save/decoders/player_decoders.h"
#include "model/save/encoder.h"

namespace wardwell {

void AnalyticsDataStorage::Encode(IEncoder& encoder) const {
    encoder.Encode("AnalyticsDecoderFirstOpen", DateTimeUtils::ToLongTime(_firstOpen));
    encoder.Encode("AnalyticsDecoderIsNewUser", _isNewUser);
    // Unlike the other two values, the count is written against a limit.
    encoder.EncodeInRange("AnalyticsDecoderWatchedAdsDayZero", _watchedAdsDayZero, SaveLimits::WatchedAds);
}

void AnalyticsDataStorage::SetupFromDecoder(const IAnalyticsDataDecoder& decoder) {
    _firstOpen = decoder.FirstOpen();
    _isNewUser = decoder.IsNewUser();
    _watchedAdsDayZero = decoder.WatchedAdsDayZero();
}

} // namespace wardwell
