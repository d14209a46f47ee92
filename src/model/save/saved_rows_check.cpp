#include "model/save/saved_rows_check.h"

#include "base/error.h"
#include "config/configs.h"
#include "model/save/decoder_factories.h"
#include "model/save/decoders/player_decoders.h"
#include "model/save/decoders/room_decoders.h"
#include "model/save/json_decoder.h"
#include "model/save/saved_row.h"

namespace wardwell {
namespace {

void CheckRoom(const IConcreteRoomDecoder& room, const IConfigManager& configs) {
    const auto id = room.ConfigId();
    if (dynamic_cast<const ICabinetEntityDecoder*>(&room)) SavedRow(configs.CabinetTable(), id);
    if (dynamic_cast<const IReceptionEntityDecoder*>(&room)) SavedRow(configs.ReceptionTable(), id);
    if (dynamic_cast<const IDrugStoreEntityDecoder*>(&room)) SavedRow(configs.DrugStoreTable(), id);
    if (dynamic_cast<const IParkingEntityDecoder*>(&room)) SavedRow(configs.ParkingTable(), id);
    if (dynamic_cast<const IFrameEntityDecoder*>(&room)) SavedRow(configs.ConstructionFrameTable(), id);
}

// The same rows that loading the save looks up, each with the error that loading would meet.
void CheckUser(const IUserEntityDecoder& user, const IConfigManager& configs) {
    if (const auto id = user.BuildingEntity()->BuildingId()) SavedRow(configs.BuildingTable(), *id);
    if (const auto id = user.LocationEntity()->LocationId()) SavedRow(configs.LocationTable(), *id);
    for (const auto& room : user.RoomContainer()->Rooms()) CheckRoom(*room->ConcreteRoomDecoder(), configs);
    for (const auto& member : user.StaffContainer()->StaffEntities())
        SavedRow(configs.StaffTable(), member->ConfigKey());
    for (const auto& effect : user.EffectContainer()->Effects()) SavedRow(configs.EffectTable(), effect->ConfigKey());
}

} // namespace

std::optional<std::string> FindMissingSavedRow(const std::string& document, const IConfigManager& configs,
                                               const IUtcClock& clock) {
    std::unique_ptr<IUserEntityDecoder> user;
    try {
        const UserEntityDecoderFactory users(configs, clock);
        user = GameEntityDecoderFactory(users, clock).Decode(JsonDecoder::Parse(document))->UserEntity();
    } catch (const Error&) {
        return std::nullopt;
    }
    try {
        CheckUser(*user, configs);
    } catch (const KeyNotFoundError& error) {
        return error.Message();
    } catch (const Error&) {
        // What else is wrong with the save is not the tables' fault.
    }
    return std::nullopt;
}

} // namespace wardwell
