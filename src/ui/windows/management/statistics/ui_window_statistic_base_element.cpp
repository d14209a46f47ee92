/*
 * Computes the hospital-wide figures and writes them to one card. `SetContent` gathers the
 * cabinets, nurse desks and parking and sets the rating thresholds, then calls `Update`, which
 * works every figure out again. Income, speed, queues and parking come from the rooms gathered
 * earlier, while patients and the best illness are looked up in the containers on each update.
 */
#include "ui/windows/management/statistics/ui_window_statistic_base_element.h"

#include <algorithm>

#include "app/services/formatting/money_shortener.h"
#include "base/log.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/places/location_configs.h"
#include "config/rooms/facility_configs.h"
#include "config/units/illness_configs.h"
#include "config/units/unit_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/offers/offer_lib.h"
#include "model/parking/parking_entity.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/reception_entity.h"
#include "model/rooms/room_container.h"
#include "model/units/unit_container.h"
#include "model/units/unit_entity.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/windows/cabinet/department_lookup.h"

namespace wardwell {
namespace {

// Lists the cabinets that stand in the slots named by the reception's config. Without a reception
// the list is empty, and the desks then count as a queue of 0.
HospitalFigures::Cabinets NurseDesksIn(const RoomContainer& rooms) {
    HospitalFigures::Cabinets desks;
    const auto reception = rooms.FindFirst<ReceptionEntity>();
    if (!reception) return desks;
    for (const auto* desk : reception->Config().RoomsList()) {
        const int slot = SlotIndexOf(Required(desk->CabinetIdRef(), "The cabinet of a nurse desk"));
        // An empty slot, or one with another kind of room, makes the cast null and is skipped.
        if (auto cabinet = std::dynamic_pointer_cast<CabinetEntity>(rooms.FindRoomInSlot(slot)))
            desks.push_back(std::move(cabinet));
    }
    return desks;
}

// Gives one length per cabinet, zeros included, so idle cabinets pull the average down.
std::vector<int> LineLengthsOf(const HospitalFigures::Cabinets& cabinets) {
    std::vector<int> lengths;
    for (const auto& cabinet : cabinets) lengths.push_back(cabinet->CabinetQueue().WaitingCount());
    return lengths;
}

} // namespace

// The checker is fetched from `offerLib` once and kept by reference, so it must stay valid as long
// as this card.
UIWindowStatisticBaseElement::UIWindowStatisticBaseElement(const ILocalizationResolver& localization,
                                                           const MoneyShortener& moneyShortener,
                                                           const OfferLib& offerLib,
                                                           const IConfigManager& configManager,
                                                           const RoomContainer& rooms, const UnitContainer& units)
    : _localization(localization),
      _moneyShortener(moneyShortener),
      _checker(offerLib.CabinetCheckerForEarnCalculation()),
      _configManager(configManager),
      _rooms(rooms),
      _units(units) {}

void UIWindowStatisticBaseElement::Read(FieldReader& read) {
    read("incomeMoneyCountText", _incomeMoneyCountText);
    read("bestDiseaseText", _bestDiseaseText)("bestDiseaseIcon", _bestDiseaseIcon);
    read("totalPatients", _totalPatients)("clinicSpeedOfWork", _clinicSpeedOfWork);
    read("parkSpacesUsed", _parkSpacesUsed)("averageQueueSize", _averageQueueSize);
}

void UIWindowStatisticBaseElement::SetContent(const BuildingConfig& building, const LocationConfig& location) {
    // Only the address is kept, so the location config must outlive the card's use of it.
    _location = &location;
    _cabinetEntities = ListedCabinets(_configManager, _rooms);
    _receptionEntities = NurseDesksIn(_rooms);
    _parkingEntity = _rooms.FindFirst<ParkingEntity>();

    // The thresholds go in before the first `Update`, so that the first values are already rated
    // against them.
    _totalPatients.Setup(building.UnitEntitiesHappinessThresholdIdRef());
    _clinicSpeedOfWork.Setup(building.WorkSpeedHappinessThresholdIdRef());
    _parkSpacesUsed.Setup(building.CarLotHappinessThresholdIdRef());
    _averageQueueSize.Setup(building.QueueHappinessThresholdIdRef());
    Update();
}

void UIWindowStatisticBaseElement::Update() {
    // This also covers an update that comes before `SetContent`, when `_location` is still null
    // and `ShowBestIllness` would dereference it. On this path the texts stay as they were.
    if (_cabinetEntities.empty()) {
        Log::Error("no data!");
        return;
    }
    ShowIncomeAndSpeed();
    ShowQueues();
    ShowPatients();
    ShowParking();
    ShowBestIllness();
}

// Speeds are added unrounded and rounded once for the text: two cabinets at 1.4 show 3, not 2, and
// the rating gets the unrounded 2.8.
void UIWindowStatisticBaseElement::ShowIncomeAndSpeed() const {
    BigInteger income;
    float speed = 0;
    for (const auto& cabinet : _cabinetEntities) {
        income += _checker.CalculateEarningPerMinute(*cabinet);
        speed += HospitalFigures::TreatmentsPerMinute(*cabinet, _checker);
    }
    _incomeMoneyCountText->SetText(PerMinute(_moneyShortener.Shorten(income), _localization));
    _clinicSpeedOfWork.Show(PerMinute(HospitalFigures::Round(speed), _localization), speed);
}

// Desks and departments go in as two groups of equal weight, however many cabinets each has. The
// rating uses the same rounded number as the text.
void UIWindowStatisticBaseElement::ShowQueues() const {
    const int average =
        HospitalFigures::AverageQueue(LineLengthsOf(_receptionEntities), LineLengthsOf(_cabinetEntities));
    _averageQueueSize.Show(std::to_string(average), static_cast<float>(average));
}

// Counts the units whose type key equals the configured patient type, so staff or other units of
// another type stay out.
void UIWindowStatisticBaseElement::ShowPatients() const {
    const std::string& patientType = _configManager.Constant().PatientUnitTypeId;
    const auto count = std::ranges::count_if(
        _units.Entities(), [&](const auto& unit) { return unit.second->UnitType().Key == patientType; });
    _totalPatients.Show(std::to_string(count), static_cast<float>(count));
}

// With 5 of 20 places used the text is "5/20" and the rating gets 25. Without parking it shows
// "0/0" and rates 0, the check on `places` preventing a division by zero.
void UIWindowStatisticBaseElement::ShowParking() const {
    const int used = _parkingEntity ? _parkingEntity->GetCurrentUsedCarDevicesCount() : 0;
    const int places = _parkingEntity ? _parkingEntity->DevicesCount() : 0;
    const float percent = places > 0 ? static_cast<float>(used) / static_cast<float>(places) * 100 : 0;
    _parkSpacesUsed.Show(Format("{0}/{1}", used, places), percent);
}

void UIWindowStatisticBaseElement::ShowBestIllness() const {
    const auto& illnesses = Required(_location->IllnessSetIdRef(), "The location's illness set");
    const auto* best = HospitalFigures::BestIllness(illnesses, _rooms, _checker);
    // Null means that no illness in the set has all its cabinets at the needed levels; the title
    // and icon then keep what they last showed.
    if (!best) {
        Log::Error("Can't find any best Illness! Check that Illnesses have correct cabinet requirements");
        return;
    }
    _bestDiseaseText->SetText(best->Title());
    _bestDiseaseIcon->SetContent(best->IconIdRef());
}

} // namespace wardwell
