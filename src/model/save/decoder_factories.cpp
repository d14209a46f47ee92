/*
 * Turns the root of a saved document into decoders for the game and its player, by layout.
 * GameEntityDecoderFactory::Decode reads the version and picks a game decoder; that one hands the
 * player's data to UserEntityDecoderFactory, which picks the player decoder and checks its rows
 * before returning it. The first layout yields a new player with a few values carried over, while
 * later ones are read part by part on request. The decoders hold references to the config and the
 * user factory, which must outlive them.
 */
#include "model/save/decoder_factories.h"

#include <optional>
#include <utility>

#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/quests/dialog_configs.h"
#include "config/scripts/script_configs.h"
#include "model/save/readers/fake_decoders.h"
#include "model/save/readers/player_readers.h"
#include "model/save/readers/quest_readers.h"
#include "model/save/readers/room_readers.h"
#include "model/save/saved_rows.h"

namespace wardwell {
namespace {

// Versions up to this one, 0 included, take the path that starts over.
constexpr int FirstLayout = 1;

// The analytics block is optional in both layouts: without it the fake decoder is given the
// current time, and the load goes on.
std::unique_ptr<IAnalyticsDataDecoder> DecodeAnalytics(int version, const IDecoder& owner, UtcTime now) {
    if (auto data = owner.DecodeObjectOrNull("Analytics"))
        return std::make_unique<AnalyticsDataDecoder_v1>(version, std::move(data), now);
    return std::make_unique<FakeAnalyticsDataDecoder>(now);
}

/// A player of the first layout starts over, and keeps only the hard currency bought for real money.
class UserEntityDecoder_v1 final : public UserEntityFakeDecoder {
public:
    UserEntityDecoder_v1(DecoderPtr root, const IConfigManager& configManager, UtcTime now)
        : UserEntityFakeDecoder(now), _root(std::move(root)), _configManager(configManager) {}

    // With a saved hardInApp of 500, the wallet decoder is given 500 of the hard currency and
    // nothing else; if the path to that value is missing, it is given an empty map.
    std::unique_ptr<IWalletDecoder> Wallet() const override {
        OrderedMap<std::string, BigInteger> amounts;
        if (const auto hard = BoughtHardCurrency()) amounts.Add(_configManager.Constant().HardCurrencyId, *hard);
        return std::make_unique<WalletFakeDecoder>(std::move(amounts));
    }

    std::unique_ptr<IParameterContainerDecoder> ParameterContainer() const override {
        OrderedMap<std::string, std::int64_t> values;
        const auto hard = BoughtHardCurrency();
        // The amount is also carried over under its own parameter, so the record of it outlives
        // the restart. It is left out when the config has no such parameter.
        if (hard && _configManager.ParameterTable().Contains(HardInApp)) values.Add(HardInApp, *hard);
        return std::make_unique<ParameterContainerFakeDecoder>(std::move(values));
    }

    // In this layout "Analytics" is looked up at the root, beside "User"; UserEntityDecoder_v2 is
    // given the "User" object and looks inside that.
    std::unique_ptr<IAnalyticsDataDecoder> AnalyticsDataDecoder() const override {
        return DecodeAnalytics(FirstLayout, *_root, _now);
    }

private:
    static constexpr const char* HardInApp = "hardInApp";

    // Walks down from the root. A missing object on the way gives nothing, but a missing hardInApp
    // inside "Parameters" reads as 0, and the callers then add an amount of 0.
    std::optional<std::int64_t> BoughtHardCurrency() const {
        auto object = _root;
        for (const auto* key : {"User", "ParameterContainer", "Parameters"}) {
            object = object->DecodeObjectOrNull(key);
            if (!object) return std::nullopt;
        }
        return object->DecodeLong(HardInApp);
    }

    DecoderPtr _root;
    const IConfigManager& _configManager;
};

/// Reads the player state of the second and later layouts.
class UserEntityDecoder_v2 final : public DocumentReader<IUserEntityDecoder> {
public:
    UserEntityDecoder_v2(int version, DecoderPtr data, const IConfigManager& configManager, UtcTime now)
        : DocumentReader(version, std::move(data)), _configManager(configManager), _now(now) {}

    std::optional<std::string> DialogId() const override {
        const auto id = Data().DecodeStringOrNull("DialogId");
        // An id that FindOpenableDialog does not find is dropped, so the player resumes with no
        // dialog instead of the load failing.
        const auto* dialog = id ? FindOpenableDialog(_configManager, *id) : nullptr;
        return dialog ? std::optional(dialog->Key) : std::nullopt;
    }
    std::unique_ptr<IWalletDecoder> Wallet() const override { return Part<WalletDecoderFactory>("Wallet"); }
    // The keys belong to the save format and do not follow the method names: "Building" here,
    // "BonusContainer" for the coupons. Changing one would cut existing saves off from their data.
    std::unique_ptr<IBuildingEntityDecoder> BuildingEntity() const override {
        return Part<BuildingEntityDecoderFactory>("Building");
    }
    std::unique_ptr<ILocationEntityDecoder> LocationEntity() const override {
        return Part<LocationEntityDecoderFactory>("Location");
    }
    std::unique_ptr<IRoomContainerDecoder> RoomContainer() const override {
        return Part<RoomContainerDecoderFactory>("RoomContainer");
    }
    std::unique_ptr<IEffectContainerDecoder> EffectContainer() const override {
        return Part<EffectContainerDecoderFactory>("EffectContainer");
    }
    std::unique_ptr<IParameterContainerDecoder> ParameterContainer() const override {
        return Part<ParameterContainerDecoderFactory>("ParameterContainer");
    }
    std::unique_ptr<IQuestContainerDecoder> QuestContainer() const override {
        return Part<QuestContainerDecoderFactory>("QuestContainer");
    }
    std::unique_ptr<ITimerContainerDecoder> TimerContainer() const override {
        return Part<TimerContainerDecoderFactory>("TimerContainer");
    }
    std::unique_ptr<IOfflineRewardEntityDecoder> OfflineReward() const override {
        return Part<OfflineRewardEntityDecoderFactory>("OfflineReward");
    }
    std::unique_ptr<IMinerEntityDecoder> MinerEntity() const override {
        return Part<MinerEntityDecoderFactory>("MinerEntity");
    }
    std::unique_ptr<IStaffContainerDecoder> StaffContainer() const override {
        return Part<StaffContainerDecoderFactory>("StaffContainer");
    }
    std::unique_ptr<IBonusCouponContainerDecoder> BonusCouponContainer() const override {
        return Part<BonusCouponContainerDecoderFactory>("BonusContainer");
    }
    std::unique_ptr<IAnalyticsDataDecoder> AnalyticsDataDecoder() const override {
        return DecodeAnalytics(Version(), Data(), _now);
    }

private:
    const IConfigManager& _configManager;
    // Taken once, when the decoder is made, so repeated reads of the analytics get the same time.
    UtcTime _now;
};

/// A game of the first layout is born again, around what its player keeps.
class GameEntityDecoder_v1 final : public GameEntityBornPlayerDecoder {
public:
    GameEntityDecoder_v1(DecoderPtr root, const UserEntityDecoderFactory& users, const IUtcClock& utcClock)
        : GameEntityBornPlayerDecoder(utcClock), _root(std::move(root)), _users(users) {}

    // The whole root is passed, not its "User" object, because UserEntityDecoder_v1 starts its
    // lookups of "User" and "Analytics" from the top.
    std::unique_ptr<IUserEntityDecoder> UserEntity() const override { return _users.Decode(FirstLayout, _root); }

private:
    DecoderPtr _root;
    const UserEntityDecoderFactory& _users;
};

/// Reads a game of the second and later layouts.
class GameEntityDecoder_v2 final : public DocumentReader<IGameEntityDecoder> {
public:
    GameEntityDecoder_v2(int version, DecoderPtr root, const UserEntityDecoderFactory& users)
        : DocumentReader(version, std::move(root)), _users(users) {}

    std::unique_ptr<IUserEntityDecoder> UserEntity() const override {
        // "User" is mandatory in these layouts: DecodeObject fails on an absent key, where the
        // OrNull form would pass null on.
        return _users.Decode(Version(), Data().DecodeObject("User"));
    }
    std::unique_ptr<IAudioEntityDecoder> AudioEntity() const override {
        return Part<AudioEntityDecoderFactory>("Audio");
    }
    std::int64_t Ticks() const override { return ReadInRange("Ticks", SaveLimits::Ticks); }
    // No key is read for this: a game of these layouts never asks for the born bonus.
    bool NeedBornBonus() const override { return false; }

private:
    const UserEntityDecoderFactory& _users;
};

} // namespace

std::unique_ptr<IUserEntityDecoder> UserEntityDecoderFactory::Decode(int version, DecoderPtr data) const {
    std::unique_ptr<IUserEntityDecoder> user;
    // Versions 0 and 1 take the first branch; 2, 3 and any higher number take the second, which
    // passes the version on to the readers.
    if (version <= FirstLayout)
        user = std::make_unique<UserEntityDecoder_v1>(std::move(data), _configManager, _utcClock.UtcNow());
    else
        user = std::make_unique<UserEntityDecoder_v2>(version, std::move(data), _configManager, _utcClock.UtcNow());
    // The check needs a finished decoder, and making it here covers both layouts, so no caller of
    // this factory gets a player that skipped it.
    RequireSavedRows(*user, _configManager);
    return user;
}

std::unique_ptr<IGameEntityDecoder> GameEntityDecoderFactory::Decode(DecoderPtr root) const {
    if (IsFirstLayout(root)) return std::make_unique<GameEntityDecoder_v1>(std::move(root), _users, _utcClock);
    // The version is read before the next line moves root away. IsFirstLayout has already put root
    // through Required, so it can be dereferenced here.
    const int version = root->DecodeInteger("SaveVersion");
    return std::make_unique<GameEntityDecoder_v2>(version, std::move(root), _users);
}

// A document with no "SaveVersion" reads as 0 and so counts as the first layout.
bool GameEntityDecoderFactory::IsFirstLayout(const DecoderPtr& root) {
    return Required(root, "the saved game").DecodeInteger("SaveVersion") <= FirstLayout;
}

} // namespace wardwell
