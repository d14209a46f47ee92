#pragma once

#include <memory>
#include <string>

namespace wardwell {

class CabinetEntity;
class ParkingEntity;
class ReceptionEntity;

/// The windows that a tap on something in the hospital opens.
class IRoomWindows {
public:
    virtual ~IRoomWindows() = default;

    virtual void ShowWindowCabinet(const std::shared_ptr<CabinetEntity>& entity) = 0;
    virtual void ShowWindowReception(const std::shared_ptr<ReceptionEntity>& entity) = 0;
    virtual void ShowWindowParking(const std::shared_ptr<ParkingEntity>& entity) = 0;
    /// The popup for moving to the next location.
    virtual void ShowMoveToElement() = 0;
    /// The promo popup of an offer.
    virtual void HandleOpenPopupWindow(const std::string& offerId) = 0;
};

} // namespace wardwell
