/*
 * Declares the card for the whole hospital, which keeps the rooms gathered by `SetContent` and
 * recalculates from them in `Update`. Calling `SetContent` again is what brings newly built rooms
 * into the sums. The `Show` methods are const: they write to the bound elements and leave the
 * gathered rooms unchanged.
 */
#pragma once

#include "engine/scene/component.h"
#include "ui/windows/management/rated_figure.h"
#include "ui/windows/management/statistics/hospital_figures.h"

namespace wardwell {

class IConfigManager;
class IconElement;
class MoneyShortener;
class OfferLib;
class ParkingEntity;
class UnitContainer;
struct BuildingConfig;
struct LocationConfig;

/// The live figures of the hospital as a whole.
class UIWindowStatisticBaseElement final : public Component {
public:
    UIWindowStatisticBaseElement(const ILocalizationResolver& localization, const MoneyShortener& moneyShortener,
                                 const OfferLib& offerLib, const IConfigManager& configManager,
                                 const RoomContainer& rooms, const UnitContainer& units);
    void Read(FieldReader& read) override;

    /// The rooms that are counted are those that stand now.
    void SetContent(const BuildingConfig& building, const LocationConfig& location);

private:
    void Update() override;
    void ShowIncomeAndSpeed() const;
    void ShowQueues() const;
    void ShowPatients() const;
    void ShowParking() const;
    void ShowBestIllness() const;

    const ILocalizationResolver& _localization;
    const MoneyShortener& _moneyShortener;
    const CabinetChecker& _checker;
    const IConfigManager& _configManager;
    const RoomContainer& _rooms;
    const UnitContainer& _units;

    Handle<Label> _incomeMoneyCountText, _bestDiseaseText;
    Handle<IconElement> _bestDiseaseIcon;
    // Each of these needs its thresholds from `SetContent` before it shows a value.
    RatedFigure _totalPatients, _clinicSpeedOfWork, _parkSpacesUsed, _averageQueueSize;

    const LocationConfig* _location = nullptr;
    // Shared ownership keeps these rooms alive while the card lists them.
    HospitalFigures::Cabinets _cabinetEntities, _receptionEntities;
    // Null when no parking was found, which is shown as zero places.
    std::shared_ptr<ParkingEntity> _parkingEntity;
};

} // namespace wardwell
