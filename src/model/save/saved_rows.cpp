/*
 * Collects the config rows that a decoded save refers to, each with a test for its existence and
 * what its absence means. RowsNamedBy walks the user's parts and looks nothing up in the tables;
 * RequireSavedRows then runs the tests, but only for rows the load cannot do without. Keeping the
 * two apart lets another caller apply a stricter rule to the same list.
 */
#include "model/save/saved_rows.h"

#include "base/error.h"
#include "config/configs.h"
#include "model/save/decoders/game_decoders.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/decoders/quest_decoders.h"
#include "model/save/decoders/room_decoders.h"
#include "model/save/saved_row.h"

namespace wardwell {
namespace {

// Taking the table's name and the existence test from the same Row type keeps them from
// disagreeing.
template <class Row>
SavedRowName Named(std::string key, MissingRow ifMissing) {
    return {Row::ConfigTypeName, std::move(key), ifMissing, &HasConfigRow<Row>};
}

template <class Row, class Decoder>
void AddIfOfKind(const IConcreteRoomDecoder& room, std::vector<SavedRowName>& rows) {
    // The pointer form of dynamic_cast gives null for another kind of room, which then adds
    // nothing.
    if (dynamic_cast<const Decoder*>(&room)) rows.push_back(Named<Row>(room.ConfigId(), MissingRow::FailsTheLoad));
}

// Tries every kind in turn; a room matching none of them would add no row and raise no error, so
// its config would go unchecked.
void AddRoom(const IConcreteRoomDecoder& room, std::vector<SavedRowName>& rows) {
    AddIfOfKind<CabinetConfig, ICabinetEntityDecoder>(room, rows);
    AddIfOfKind<ReceptionConfig, IReceptionEntityDecoder>(room, rows);
    AddIfOfKind<DrugStoreConfig, IDrugStoreEntityDecoder>(room, rows);
    AddIfOfKind<ParkingConfig, IParkingEntityDecoder>(room, rows);
    AddIfOfKind<ConstructionFrameConfig, IFrameEntityDecoder>(room, rows);
}

} // namespace

std::string SavedRowName::Missing() const {
    return SavedRowMissing(Table, Key);
}

// The order matters, because RequireSavedRows reports the first missing row it meets.
std::vector<SavedRowName> RowsNamedBy(const IUserEntityDecoder& user) {
    std::vector<SavedRowName> rows;
    OrderedMap<std::string, BigInteger> balances;
    OrderedMap<std::string, BigInteger> earned;
    const auto wallet = user.Wallet();
    wallet->DecodeWallet(balances);
    wallet->DecodeEarnStats(earned);
    // Money with both a balance and an earned amount is listed twice, which only repeats a lookup.
    // The amounts themselves are ignored.
    for (const auto* amounts : {&balances, &earned})
        for (const auto& [money, amount] : *amounts)
            rows.push_back(Named<MoneyConfig>(money, MissingRow::IsKeptUnread));
    // A save without a building id names no row here; the location below is treated likewise.
    if (const auto id = user.BuildingEntity()->BuildingId())
        rows.push_back(Named<BuildingConfig>(*id, MissingRow::FailsTheLoad));
    if (const auto id = user.LocationEntity()->LocationId())
        rows.push_back(Named<LocationConfig>(*id, MissingRow::FailsTheLoad));
    for (const auto& room : user.RoomContainer()->Rooms()) AddRoom(*room->ConcreteRoomDecoder(), rows);
    for (const auto& effect : user.EffectContainer()->Effects())
        rows.push_back(Named<EffectConfig>(effect->ConfigKey(), MissingRow::FailsTheLoad));
    OrderedMap<std::string, std::int64_t> values;
    user.ParameterContainer()->DecodeValues(values);
    for (const auto& [parameter, value] : values)
        rows.push_back(Named<ParameterConfig>(parameter, MissingRow::IsKeptUnread));
    for (const auto& quest : user.QuestContainer()->Quests())
        rows.push_back(Named<QuestConfig>(quest->QuestId(), MissingRow::IsForgotten));
    OrderedMap<std::string, std::int64_t> timers;
    user.TimerContainer()->DecodeTimers(timers);
    for (const auto& [timer, expiresAt] : timers) rows.push_back(Named<TimerConfig>(timer, MissingRow::IsKeptUnread));
    // Unlike money in the wallet, which may stay unread, the money of the miner's reward must
    // exist for the load to go on.
    if (const auto money = user.MinerEntity()->Reward()->MoneyType())
        rows.push_back(Named<MoneyConfig>(*money, MissingRow::FailsTheLoad));
    for (const auto& member : user.StaffContainer()->StaffEntities())
        rows.push_back(Named<StaffConfig>(member->ConfigKey(), MissingRow::FailsTheLoad));
    for (const auto& coupon : user.BonusCouponContainer()->BonusCoupons())
        rows.push_back(Named<BonusCouponConfig>(coupon->ConfigKey(), MissingRow::IsForgotten));
    return rows;
}

// A missing quest or coupon passes here, while a missing staff row throws.
void RequireSavedRows(const IUserEntityDecoder& user, const IConfigManager& configs) {
    for (const auto& row : RowsNamedBy(user))
        if (row.IfMissing == MissingRow::FailsTheLoad && !row.Exists(configs, row.Key))
            throw MissingSavedRowError(row.Missing());
}

} // namespace wardwell
