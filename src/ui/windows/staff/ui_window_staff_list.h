/*
 * Declares a window that works out its view anew at each refresh. Between refreshes it keeps the
 * post, the opener's callback, the card pools and the listener. The post is held in _cabinet
 * alone, and the private queries branch on whether it is null. SetContent therefore has to come
 * before a refresh can show the right people.
 */
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/util/component_object_pool.h"
#include "app/util/notification_listener.h"
#include "engine/templates/template_library.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class AbstractUIStaff;
class CabinetEntity;
class ICommandHandler;
class IConfigManager;
class ISceneObjectInstantiator;
class IconElement;
class Label;
class OffersService;
class StaffContainer;
class StaffEntity;
class UISimpleButton;
class UIStaff;
class UIStaffShopElement;
class UIWindowStaffHints;
struct ShopOfferConfig;
struct StaffConfig;

/// Shows who holds a post, and lists those who could: first the hired, then those for hire.
class UIWindowStaffList final : public UIWindowBase {
public:
    UIWindowStaffList(const StaffContainer& staff, ISceneObjectInstantiator& instantiator,
                      const OffersService& offersService, const IConfigManager& configManager,
                      ICommandHandler& commandHandler, INotificationListenerFactory& listenerFactory);

    void Read(FieldReader& read) override;

    /// Without a cabinet the post is the director's. `refreshAction` runs whenever someone has taken it.
    void SetContent(std::shared_ptr<CabinetEntity> cabinetEntity, std::function<void()> refreshAction);

private:
    using Cards = std::vector<Handle<AbstractUIStaff>>;

    void Awake() override;
    void OnEnable() override;
    // Dropping the listener stops rebuilds by staff news while the window is off; OnEnable sets it
    // up again.
    void OnDisable() override { _staffListener.reset(); }

    void RefreshContent();
    void RefreshActiveStaff();
    void UpdateCabinetHeader();
    void SetCurrentStaffWidget(const StaffEntity* inCharge);
    // Appends to `cards`, as SetOfferWidgetsForStaff does, so the order of the two calls is the
    // order on screen.
    void SetAvailableStaffWidgets(const StaffEntity* inCharge, Cards& cards);
    void SetOfferWidgetsForStaff(Cards& cards);
    void PutInCharge(const StaffConfig& staff);

    // Follows from the post: the doctor type with a cabinet, the director type without one.
    std::string_view StaffType() const;
    /// Null for a cabinet that has only the default doctor.
    const StaffEntity* FindMemberInCharge() const;
    bool FitsPost(const StaffEntity& member) const;
    /// In display order.
    std::vector<const ShopOfferConfig*> AvailableOffers() const;
    // Needs a cabinet, which it reads untested; AvailableOffers calls it only when there is one.
    bool IsSoldForCabinet(const ShopOfferConfig& offer) const;

    // The services are borrowed and must outlive the window.
    const StaffContainer& _staff;
    ISceneObjectInstantiator& _instantiator;
    const OffersService& _offersService;
    const IConfigManager& _configManager;
    ICommandHandler& _commandHandler;
    INotificationListenerFactory& _listenerFactory;

    Handle<UISimpleButton> _buttonClose;
    Handle<Label> _captionDepartment;
    Handle<IconElement> _iconDepartment;
    // _emptyList appears when no card is listed; the card of the one in charge does not count.
    Handle<SceneObject> _panelDepartment, _content, _emptyList;
    Handle<UIStaff> _currentStaff;
    Handle<UIWindowStaffHints> _hints;
    TemplateRef _availableStaffTemplate = nullptr, _shopStaffTemplate = nullptr;

    // One pool for each kind of card, as their types and templates differ.
    ComponentObjectPool<UIStaff> _poolStaff;
    ComponentObjectPool<UIStaffShopElement> _poolOffers;
    std::shared_ptr<CabinetEntity> _cabinet;
    // Kept after use, because the post can change hands several times while the window is open.
    std::function<void()> _refreshAction;
    // Set from OnEnable to OnDisable, and null otherwise.
    std::unique_ptr<NotificationListener> _staffListener;
};

} // namespace wardwell
