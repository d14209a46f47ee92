/*
 * Plays the game like a simple player, in steps of one second: it finishes building sites, lets
 * time pass, ends dialogs, collects income, completes quests and then buys at most one thing.
 * `OnSale` describes each possible purchase by a quest prefix, a price and a function that buys
 * it, and `Shop` picks among them by price and by what the active quests ask for. `Completed` and
 * `LongestWait` are the record that is left for a test to judge the pace by.
 */
#include "support/headless/quest_follower.h"

#include <algorithm>

#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "model/offers/offer_lib.h"
#include "model/parking/parking_entity.h"
#include "model/quests/criteria_checker.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_entry.h"
#include "model/rooms/cabinet_device.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/drug_store_entity.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/reception_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/cabinet_checker.h"
#include "model/rules/construction_checker.h"
#include "model/rules/reception_checker.h"
#include "model/wallet/wallet.h"
#include "support/headless/headless_game.h"

namespace wardwell {

void QuestFollower::PlayOneSecond() {
    // Game time is in milliseconds, so this is one second on.
    const auto until = _game.Now() + 1'000;
    FinishConstruction(until);
    _game.AdvanceTo(until);
    while (!_game.User().DialogId().empty()) Actions().FinishCurrentDialog();
    // Income comes before quests and shopping, so what is earned in this second can be spent in
    // it.
    Collect();
    CompleteQuests();
    Shop();
}

// The deadline is a point in game time, not a duration. It is checked before each second, so play
// may run past it by less than one second. A quest completed earlier returns at once.
bool QuestFollower::PlayUntilCompleted(const std::string& questId, std::int64_t deadline) {
    while (!Completed.Contains(questId) && _game.Now() < deadline) PlayOneSecond();
    return Completed.Contains(questId);
}

ICommandHandler& QuestFollower::Actions() const {
    return _game.Get<ICommandHandler>();
}

void QuestFollower::Collect() {
    auto& rooms = _game.User().RoomContainer();
    // Expects the player to own a pharmacy, and below it a cabinet of the type "ambulance".
    if (const auto pharmacy = rooms.FindFirst<DrugStoreEntity>(); pharmacy->IsDone()) {
        Actions().TakeIncomeDrugStore(pharmacy->InstanceId(),
                                      _game.Get<OfferLib>().CalculateDrugStoreReward(*pharmacy));
        // Sets the pharmacy to work again once its income is taken. This changes the model
        // directly, so it goes through `Act`.
        _game.Act([&] { pharmacy->SetWork(); });
    }
    const auto bay = rooms.TryFindCabinetByCabinetType("ambulance");
    for (const auto& stretcher : bay->Devices()) {
        if (stretcher->IsFree()) continue;
        // A click has two halves: the trigger of the cabinet's click mechanic, then the click on
        // the stretcher itself.
        Actions().FireTrigger(bay->Type().DeviceMechanic.As<DeviceMechanicClickOnUnitConfig>()->OnClickTriggerIdRef());
        _game.Act([&] { stretcher->DeviceClicked(); });
    }
}

// A finished building site holds the clock until it is replaced, which in the whole game is the world's work.
void QuestFollower::FinishConstruction(std::int64_t dueBy) {
    const auto frame = _game.User().RoomContainer().FindFirst<FrameEntity>();
    // Takes the frame that falls due within the coming second: at 5000, one due at 5400 is
    // completed now, slightly early, and the clock can run through to 6000.
    if (!frame || frame->NextTickAt() > dueBy) return;
    Actions().CompleteFrame(_game.Get<ConstructionChecker>().GetCurrentConstruction()->Rooms.at(0),
                            frame->InstanceId());
}

void QuestFollower::CompleteQuests() {
    // A copy, because completing a quest can change the active ones during the loop. A quest that
    // becomes active on the way waits for the next second.
    const auto active = _game.User().QuestContainer().ActiveQuests();
    for (const auto& [key, quest] : active) {
        // Each quest of this kind needs a trigger row with the quest's own key. Firing it before
        // the check below lets the quest be completed in the same pass.
        if (key.starts_with("open_")) Actions().FireTrigger(&_game.Configs.Manager.TriggerTable().At(key));
        if (!quest->IsCriteriaMet()) continue;
        Actions().CompleteQuest(key);
        Completed[key] = _game.Now();
    }
}

void QuestFollower::Shop() {
    auto sale = OnSale();
    if (sale.empty()) return;
    // Cheapest first; equal prices keep the order in which `OnSale` lists them.
    std::ranges::stable_sort(sale, {}, &Purchase::Price);
    const auto& quests = _game.User().QuestContainer().ActiveQuests();
    // As the list is sorted, this finds the cheapest purchase that an active quest asks for. A
    // prefix such as "therapy_level" fits every quest key that begins with it.
    const auto asked = std::ranges::find_if(sale, [&](const Purchase& purchase) {
        return std::ranges::any_of(quests.Keys(),
                                   [&](const auto& key) { return key.starts_with(purchase.QuestPrefix); });
    });

    const auto coins = _game.User().Wallet().Amount("coins");
    const Purchase& cheapest = sale.front();
    // The wait is the time since anything at all was affordable. If that was last so at 10000 and
    // the cheapest item is still too dear at 13000, the wait is 3000; it falls to 0 once something
    // can be paid.
    if (cheapest.Price <= coins) _lastCouldBuy = _game.Now();
    LongestWait = std::max(LongestWait, _game.Now() - _lastCouldBuy);

    // Something nobody asked for may cost at most a tenth of the wanted item's price, or of the
    // coins when nothing is wanted. While saving for an item of 5000, a purchase of 400 is fine
    // and one of 600 is not. This keeps side purchases from eating up the savings.
    constexpr int SmallChange = 10;
    if (asked != sale.end() && asked->Price <= coins)
        asked->Buy();
    else if (cheapest.Price <= coins && cheapest.Price * SmallChange <= (asked == sale.end() ? coins : asked->Price))
        cheapest.Buy();
}

std::vector<QuestFollower::Purchase> QuestFollower::OnSale() const {
    std::vector<Purchase> sale;
    for (const auto& cabinet : _game.User().RoomContainer().RoomsOf<CabinetEntity>()) AddUpgrades(*cabinet, sale);
    AddFacilities(sale);
    AddNextBuilding(sale);
    return sale;
}

void QuestFollower::AddUpgrades(const CabinetEntity& cabinet, std::vector<Purchase>& sale) const {
    const auto& rules = _game.Get<CabinetChecker>();
    const auto& config = cabinet.Config();
    const std::string& type = cabinet.Type().Key;
    const auto id = cabinet.InstanceId();

    if (cabinet.AbsoluteLevel() < config.MaxLevel) {
        // The prefixes must match the quest keys: "marketing" gives "campaign", "research" stays
        // as it is, and any other type such as "therapy" gives "therapy_level".
        const std::string prefix = type == "marketing" ? "campaign" : type == "research" ? type : type + "_level";
        sale.push_back({prefix, rules.CalculateNextLevelUpgradeCost(cabinet).Amount,
                        [this, id] { Actions().UpgradeCabinetLevel(id); }});
    }
    if (const int next = cabinet.TimerUpgradeLevel() + 1; next <= cabinet.Type().MaxTimerUpgrades)
        sale.push_back({type + "_speed", rules.CalculateTimerUpgradeCost(config, next).Amount,
                        [this, id] { Actions().UpgradeCabinetTimer(id); }});
    // No price means that no further device can be bought, so nothing is listed.
    if (const auto* price = rules.CalculateDeviceCountUpgradePrice(config, cabinet.DevicesCount() + 1))
        sale.push_back({type + "_devices", price->Amount(), [this, id] { Actions().UpgradeCabinetDevicesCount(id); }});

    const auto& doctors = cabinet.Type().AvailableStaffOffers;
    if (doctors.empty()) return;
    // Only the first staff offer of the cabinet type is considered, and only while its criteria
    // are met.
    const auto& junior = doctors.front();
    if (!_game.Get<CriteriaChecker>().AreAllCriteriaSatisfied(junior.StaffOffersRef()->Criteria())) return;
    sale.push_back(
        {type + "_doctor", OfferLib::GetMoneyPriceOrThrow(*junior.StaffOffersRef()).Amount(), [this, &junior, &config] {
             // Hiring and assigning count as one purchase, so the doctor starts in this cabinet at
             // once.
             Actions().BuyOffer(junior.StaffOffers);
             Actions().AssignStaff(junior.StaffID, &config);
         }});
}

void QuestFollower::AddFacilities(std::vector<Purchase>& sale) const {
    const auto& rooms = _game.User().RoomContainer();
    const auto parking = rooms.FindFirst<ParkingEntity>();
    const auto& rules = _game.Get<CabinetChecker>();
    if (const auto* price = rules.CalculateParkingDeviceCountUpgradePrice(parking->Config(), parking->Level() + 1))
        sale.push_back({"parking", price->Amount(),
                        [this, parking] { Actions().UpgradeParkingDevicesCount(parking->InstanceId()); }});

    const auto reception = rooms.FindFirst<ReceptionEntity>();
    // The number of desks already there is also the index of the next one, counted from zero: with
    // 2 desks, index 2 is the third. Nothing is listed once every configured room has its desk.
    const int desk = static_cast<int>(rooms.FindAllCabinetsByType("reception").size());
    if (desk < std::ssize(reception->Config().Rooms))
        sale.push_back(
            {"nurses", _game.Get<ReceptionChecker>().GetBuildingCost(*reception, desk).Amount,
             [this, reception, desk] { Actions().BuyRoomAtReceptionCommand(reception->InstanceId(), desk); }});
}

void QuestFollower::AddNextBuilding(std::vector<Purchase>& sale) const {
    // One building site at a time: while a frame stands, neither a building nor a move is listed.
    if (_game.User().RoomContainer().FindFirst<FrameEntity>()) return;
    const auto& rules = _game.Get<ConstructionChecker>();
    if (const auto* next = rules.GetCurrentConstruction()) {
        sale.push_back({"build_" + next->Key, next->Price.Amount(), [this, next] {
                            // Pays for the offer first and then puts up the frame, which
                            // `FinishConstruction` later turns into the room.
                            Actions().BuyOffer(next->PriceOfferId);
                            Actions().BuyRoom(next->ConstructionFrame);
                        }});
        return;
    }
    // Reached only when nothing is left to build here. The current set is then expected to be
    // blocked by a location, which is the next place to move to.
    const auto* place =
        rules.GetCurrentSet().BlockedConstructions.First<ConstructionLockedLocationConfig>()->LocationIdRef();
    // Moving on is a step that the quests ask for, never one on the side: a move leaves the quests before it behind.
    const auto move = "move_" + place->Key;
    if (!_game.User().QuestContainer().IsQuestActive(move)) return;
    sale.push_back({move, place->Price.Amount(), [this, place] { Actions().MoveToLocation(place->Key); }});
}

} // namespace wardwell
