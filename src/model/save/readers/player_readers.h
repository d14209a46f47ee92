/*
 * Reads the player's parts of a save by member name. A reader only holds its object and the layout
 * version; a value is fetched and checked when its getter is called, so a bad one fails there and
 * not when the reader is made. The factory alias after a reader settles what an absent part means:
 * DecoderFactory requires it, OptionalDecoderFactory falls back to a fake, and
 * AddedPartDecoderFactory decides by the version. The names in quotes are part of the save's
 * layout and have to match what was written.
 */
#pragma once

#include <limits>

#include "model/save/decoders/player_decoders.h"
#include "model/save/readers/document_reader.h"
#include "model/save/readers/fake_decoders.h"

namespace wardwell {

/// Reads the wallet.
struct WalletDecoder_v1 final : DocumentReader<IWalletDecoder> {
    using DocumentReader::DocumentReader;

    // JsonDecoder adds the entries without clearing the map and leaves it untouched when the
    // member is absent, whereas WalletFakeDecoder replaces it. Passing an empty map makes the two
    // behave alike.
    void DecodeWallet(OrderedMap<std::string, BigInteger>& balances) const override {
        Data().DecodeDictionary("Wallet", balances);
    }
    void DecodeEarnStats(OrderedMap<std::string, BigInteger>& earnStats) const override {
        Data().DecodeDictionary("EarnStats", earnStats);
    }
};
using WalletDecoderFactory = OptionalDecoderFactory<WalletDecoder_v1, WalletFakeDecoder>;

/// Reads an amount of money.
struct PricePairDecoder_v1 final : DocumentReader<IPricePairDecoder> {
    using DocumentReader::DocumentReader;

    std::optional<std::string> MoneyType() const override { return Data().DecodeStringOrNull("MoneyType"); }
    // With JsonDecoder a price object that lacks its amount fails. Only when the whole object is
    // absent does the factory's fallback give 0.
    BigInteger Amount() const override { return Data().DecodeBigInteger("Amount"); }
};
using PricePairDecoderFactory = OptionalDecoderFactory<PricePairDecoder_v1, PricePairFakeDecoder>;

/// Reads the building.
struct BuildingEntityDecoder_v1 final : DocumentReader<IBuildingEntityDecoder> {
    using DocumentReader::DocumentReader;

    // A saved building object may still answer none, the same answer that the fallback gives when
    // the object itself is absent.
    std::optional<std::string> BuildingId() const override { return Data().DecodeStringOrNull("BuildingId"); }
};
using BuildingEntityDecoderFactory = OptionalDecoderFactory<BuildingEntityDecoder_v1, BuildingEntityFakeDecoder>;

/// Reads the location.
struct LocationEntityDecoder_v1 final : DocumentReader<ILocationEntityDecoder> {
    using DocumentReader::DocumentReader;

    std::optional<std::string> LocationId() const override { return Data().DecodeStringOrNull("LocationId"); }
};
using LocationEntityDecoderFactory = OptionalDecoderFactory<LocationEntityDecoder_v1, LocationEntityFakeDecoder>;

/// Reads an effect.
struct EffectEntityDecoder_v1 final : DocumentReader<IEffectEntityDecoder> {
    using DocumentReader::DocumentReader;

    // A null or absent key fails, since an effect without its config row cannot be restored.
    std::string ConfigKey() const override { return ReadKey("ConfigKey"); }
    // An absent time reads as -1, which keeps it apart from a stored 0. ReadTime would not do
    // here, as JsonDecoder turns an absent number into 0.
    std::int64_t ExpiredAt() const override { return Data().DecodeLongOrDefault("ExpiredAt", -1); }
};
using EffectEntityDecoderFactory = DecoderFactory<EffectEntityDecoder_v1>;

/// Reads the list of effects.
struct EffectContainerDecoder_v1 final : DocumentReader<IEffectContainerDecoder> {
    using DocumentReader::DocumentReader;

    // Makes one decoder for each element and hands it this object's version. The fields are not
    // read yet: an effect without its key fails when ConfigKey is called on it.
    DecoderList<IEffectEntityDecoder> Effects() const override { return Parts<EffectEntityDecoderFactory>("Effects"); }
};
using EffectContainerDecoderFactory = DecoderFactory<EffectContainerDecoder_v1>;

/// Reads the parameters.
struct ParameterContainerDecoder_v1 final : DocumentReader<IParameterContainerDecoder> {
    using DocumentReader::DocumentReader;

    // The container object itself is required by its factory, but with JsonDecoder its
    // "Parameters" member may be absent, and the map then stays as it was.
    void DecodeValues(OrderedMap<std::string, std::int64_t>& values) const override {
        Data().DecodeDictionary("Parameters", values);
    }
};
using ParameterContainerDecoderFactory = DecoderFactory<ParameterContainerDecoder_v1>;

/// Reads the timers.
struct TimerContainerDecoder_v1 final : DocumentReader<ITimerContainerDecoder> {
    using DocumentReader::DocumentReader;

    // Added to the map under the saved names. An absent member adds nothing, as with
    // TimerContainerFakeDecoder.
    void DecodeTimers(OrderedMap<std::string, std::int64_t>& timers) const override {
        Data().DecodeDictionary("Timers", timers);
    }
};
using TimerContainerDecoderFactory = DecoderFactory<TimerContainerDecoder_v1>;

/// Reads the income that the player has yet to take.
struct OfflineRewardEntityDecoder_v1 final : DocumentReader<IOfflineRewardEntityDecoder> {
    using DocumentReader::DocumentReader;

    // An absent amount reads as 0; a plain DecodeBigInteger would fail on it in JsonDecoder.
    BigInteger BaseRewardAmount() const override { return Data().DecodeBigIntegerOrDefault("BaseRewardAmount", 0); }
    // Held to the same limits as a point in time.
    std::int64_t RewardTicks() const override { return ReadTime("RewardTicks"); }
};
using OfflineRewardEntityDecoderFactory = DecoderFactory<OfflineRewardEntityDecoder_v1>;

/// Reads the miner run.
struct MinerEntityDecoder_v1 final : DocumentReader<IMinerEntityDecoder> {
    using DocumentReader::DocumentReader;

    // Each of the three times is held to the limits for times. An absent one reads as 0 with
    // JsonDecoder, the value that MinerEntityFakeDecoder gives.
    std::int64_t StartAt() const override { return ReadTime("StartAt"); }
    std::int64_t FinishAt() const override { return ReadTime("FinishAt"); }
    std::int64_t RewardAt() const override { return ReadTime("RewardAt"); }
    // The factory is an optional one, so a run saved without a reward gets the price of nothing
    // and not a null pointer.
    std::unique_ptr<IPricePairDecoder> Reward() const override { return Part<PricePairDecoderFactory>("Reward"); }
};
using MinerEntityDecoderFactory = DecoderFactory<MinerEntityDecoder_v1>;

/// Reads a staff member.
struct StaffEntityDecoder_v1 final : DocumentReader<IStaffEntityDecoder> {
    using DocumentReader::DocumentReader;

    std::string ConfigKey() const override { return ReadKey("ConfigKey"); }
    // May be none, so a staff member can be saved without a room.
    std::optional<std::string> RoomConfigId() const override { return Data().DecodeStringOrNull("RoomConfigId"); }
    // Both flags are read as saved; neither is worked out from the room id.
    bool IsDirector() const override { return Data().DecodeBool("IsDirector"); }
    bool IsAssigned() const override { return Data().DecodeBool("IsAssigned"); }
};
using StaffEntityDecoderFactory = DecoderFactory<StaffEntityDecoder_v1>;

/// Reads the list of staff.
struct StaffContainerDecoder_v1 final : DocumentReader<IStaffContainerDecoder> {
    using DocumentReader::DocumentReader;

    DecoderList<IStaffEntityDecoder> StaffEntities() const override {
        return Parts<StaffEntityDecoderFactory>("Staff");
    }
};
using StaffContainerDecoderFactory = DecoderFactory<StaffContainerDecoder_v1>;

/// Reads a coupon.
struct BonusCouponEntityDecoder_v1 final : DocumentReader<IBonusCouponEntityDecoder> {
    using DocumentReader::DocumentReader;

    // The key is all that is saved of a coupon, so its presence in the list is what marks it as
    // redeemed.
    std::string ConfigKey() const override { return ReadKey("ConfigKey"); }
};
using BonusCouponEntityDecoderFactory = DecoderFactory<BonusCouponEntityDecoder_v1>;

/// Reads the list of redeemed coupons.
struct BonusCouponContainerDecoder_v1 final : DocumentReader<IBonusCouponContainerDecoder> {
    using DocumentReader::DocumentReader;

    // The container belongs to saves from version 3 on. For a version 2 save the factory gives the
    // empty fake without looking at the data, while for version 3 or later an absent container is
    // an error. Within the container the list itself may be absent, which gives no coupons.
    DecoderList<IBonusCouponEntityDecoder> BonusCoupons() const override {
        return Parts<BonusCouponEntityDecoderFactory>("BonusCoupons");
    }
};
using BonusCouponContainerDecoderFactory =
    AddedPartDecoderFactory<BonusCouponContainerDecoder_v1, BonusCouponContainerFakeDecoder, 3>;

/// Reads the mute flags.
struct AudioEntityDecoder_v1 final : DocumentReader<IAudioEntityDecoder> {
    using DocumentReader::DocumentReader;

    // The two flags are separate members, so sound and music are muted independently.
    bool DecodeSoundMuted() const override { return Data().DecodeBool("SoundMuted"); }
    bool DecodeMusicMuted() const override { return Data().DecodeBool("MusicMuted"); }
};
using AudioEntityDecoderFactory = DecoderFactory<AudioEntityDecoder_v1>;

/// Reads the first-day markers; what the save lacks is as for a player who comes now.
class AnalyticsDataDecoder_v1 final : public DocumentReader<IAnalyticsDataDecoder> {
public:
    // The extra argument means that DecoderFactory, which passes only a version and the data,
    // cannot make this reader; whoever makes it has to supply the time.
    AnalyticsDataDecoder_v1(int version, DecoderPtr data, UtcTime now)
        : DocumentReader(version, std::move(data)), _now(now) {}

    UtcTime FirstOpen() const override {
        // The default is turned into the saved form and back, so a missing marker takes the same
        // path as a stored one and gives the time passed in.
        return DateTimeUtils::ToDateTime(
            Data().DecodeLongOrDefault("AnalyticsDecoderFirstOpen", DateTimeUtils::ToLongTime(_now)));
    }
    // A missing marker counts as a new user, as in FakeAnalyticsDataDecoder.
    bool IsNewUser() const override { return Data().DecodeBoolOrDefault("AnalyticsDecoderIsNewUser", true); }
    int WatchedAdsDayZero() const override {
        // The count goes on from here, so it must stay clear of the end of its range.
        return static_cast<int>(ReadInRange("AnalyticsDecoderWatchedAdsDayZero", SaveLimits::WatchedAds));
    }

private:
    // Serves only as the default of FirstOpen; a save that holds the marker makes no use of it.
    UtcTime _now;
};

} // namespace wardwell
