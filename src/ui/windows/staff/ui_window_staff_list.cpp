/*
 * Runs the window in which the holder of a post is chosen: a cabinet's doctor or, without a
 * cabinet, the director. RefreshContent rebuilds the view from the model: the header, the card of
 * the one in charge, the other hired staff who fit, then the offers. It is reached from
 * SetContent, from change news of the staff container, and from the callbacks of the cards by way
 * of RefreshActiveStaff. The listed cards come from two pools and are passed to the hints at the
 * end.
 */
#include "ui/windows/staff/ui_window_staff_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/util/scene_object_instantiator.h"
#include "app/util/staff_extensions.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/notifications/notifications.h"
#include "model/offers/offers_service.h"
#include "model/rooms/cabinet_entity.h"
#include "model/staff/staff_container.h"
#include "model/staff/staff_types.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/windows/cabinet/department_lookup.h"
#include "ui/windows/staff/ui_staff.h"
#include "ui/windows/staff/ui_staff_shop_element.h"
#include "ui/windows/staff/ui_window_staff_hints.h"

namespace wardwell {
namespace {

// Applies to the listed cards only: the card of the one in charge is filled without options.
const UIStaffOption WithoutPosition = [] {
    UIStaffOption option;
    option.IsHideStuffPositionLabel = true;
    return option;
}();
// Holds the address of the option, so both are constants of the namespace and neither is a local
// of a refresh.
const std::array<const IUIOption*, 1> ListedCardOptions{&WithoutPosition};

/// Null for an offer of anything else.
const StaffConfig* StaffOnOffer(const ShopOfferConfig& offer) {
    const auto* view = offer.TryGetView<ShopOfferViewStaffConfig>();
    return view ? view->StaffIdRef() : nullptr;
}

} // namespace

UIWindowStaffList::UIWindowStaffList(const StaffContainer& staff, ISceneObjectInstantiator& instantiator,
                                     const OffersService& offersService, const IConfigManager& configManager,
                                     ICommandHandler& commandHandler, INotificationListenerFactory& listenerFactory)
    : _staff(staff),
      _instantiator(instantiator),
      _offersService(offersService),
      _configManager(configManager),
      _commandHandler(commandHandler),
      _listenerFactory(listenerFactory),
      _poolStaff([this]() -> UIStaff& {
          // The template and the parent are looked up when the factory runs, because Read sets
          // them only after construction.
          return _instantiator.InstantiateWithComponent<UIStaff>(_availableStaffTemplate, _content.Get());
      }),
      _poolOffers([this]() -> UIStaffShopElement& {
          return _instantiator.InstantiateWithComponent<UIStaffShopElement>(_shopStaffTemplate, _content.Get());
      }) {}

void UIWindowStaffList::Read(FieldReader& read) {
    read("buttonClose", _buttonClose)("currentStaff", _currentStaff)("hints", _hints);
    read("panelDepartment", _panelDepartment)("captionDepartment", _captionDepartment);
    read("iconDepartment", _iconDepartment)("content", _content)("emptyList", _emptyList);
    read("availableStaffTemplate", _availableStaffTemplate)("shopStaffTemplate", _shopStaffTemplate);
}

void UIWindowStaffList::Awake() {
    _buttonClose->OnClick = [this] { Close(); };
}

void UIWindowStaffList::OnEnable() {
    _listenerFactory.ReuseAndListen(_staffListener, &_staff, [this](const INotificationContainer& news) {
        // News without a NotificationChanged leaves the cards alone, and news with several
        // rebuilds them once.
        if (news.First<NotificationChanged>()) RefreshContent();
    });
}

void UIWindowStaffList::SetContent(std::shared_ptr<CabinetEntity> cabinetEntity, std::function<void()> refreshAction) {
    // The cabinet has to be stored before the refresh, since the header, the kind of staff and the
    // choice of offers all depend on it.
    _cabinet = std::move(cabinetEntity);
    _refreshAction = std::move(refreshAction);
    RefreshContent();
}

void UIWindowStaffList::RefreshContent() {
    UpdateCabinetHeader();
    // Looked up once and passed on, so the person on the top card is exactly the one whom the list
    // leaves out.
    const auto* inCharge = FindMemberInCharge();
    SetCurrentStaffWidget(inCharge);

    Cards cards;
    SetAvailableStaffWidgets(inCharge, cards);
    SetOfferWidgetsForStaff(cards);
    // Pooled cards come back in any order: each goes to the end in its turn.
    for (const auto& card : cards) card->Object().SetParent(_content.Get());
    _emptyList->SetActive(cards.empty());
    // The move gives the cards away, so the test for an empty list has to come before it.
    _hints->SetContent(std::move(cards));
}

void UIWindowStaffList::SetCurrentStaffWidget(const StaffEntity* inCharge) {
    // The default doctor stands in when a cabinet has nobody in charge. The director's post never
    // gets here with null, because FindMemberInCharge throws instead.
    _currentStaff->SetContent(inCharge ? &inCharge->Config() : _configManager.Constant().DefaultDoctorIdRef(), _cabinet,
                              [this] { RefreshActiveStaff(); });
}

void UIWindowStaffList::SetAvailableStaffWidgets(const StaffEntity* inCharge, Cards& cards) {
    // All cards go back to the pool first, so a refresh uses them again and does not add to them.
    _poolStaff.ReleaseAll();
    for (const auto& member : _staff.Staff()) {
        // Whoever is in charge already has the card above. If nobody is, the pointer is null and
        // leaves out no one.
        if (member.get() == inCharge || !FitsPost(*member)) continue;
        auto& card = _poolStaff.Get();
        card.SetContent(
            &member->Config(), _cabinet, [this] { RefreshActiveStaff(); }, ListedCardOptions);
        cards.emplace_back(card);
    }
}

void UIWindowStaffList::SetOfferWidgetsForStaff(Cards& cards) {
    _poolOffers.ReleaseAll();
    const auto analyticsKey = _cabinet ? _cabinet->Type().AnalyticsKey : "";
    for (const auto* offer : AvailableOffers()) {
        auto& card = _poolOffers.Get();
        // The callback gives the post to the newly hired person at once. StaffOnOffer can be
        // dereferenced there, as AvailableOffers has dropped the offers without staff.
        card.SetContent(
            offer, [this, offer] { PutInCharge(*StaffOnOffer(*offer)); }, ListedCardOptions, analyticsKey);
        cards.emplace_back(card);
    }
}

void UIWindowStaffList::RefreshActiveStaff() {
    // A local copy is called, because the opener may replace or destroy what this window holds,
    // the stored action included.
    if (const auto refreshOpener = _refreshAction) refreshOpener();
    // The opener may have destroyed the window, and then its widgets must not be touched.
    if (!IsDestroyed()) RefreshContent();
}

void UIWindowStaffList::UpdateCabinetHeader() {
    // For the director's post the panel is hidden and the caption and icon stay as they were,
    // since no construction is looked up.
    _panelDepartment->SetActive(_cabinet != nullptr);
    const auto* construction = _cabinet ? FindConstructionOf(_configManager, _cabinet->Config()) : nullptr;
    if (!construction) return;
    _captionDepartment->SetText(construction->Title());
    _iconDepartment->SetContent(_cabinet->Type().CabinetTypeIconIdRef());
}

void UIWindowStaffList::PutInCharge(const StaffConfig& staff) {
    SetStaff(_commandHandler, staff.Key, _cabinet.get());
    // Comes after the command, so that both the opener and this list read the new holder.
    RefreshActiveStaff();
}

std::string_view UIWindowStaffList::StaffType() const {
    return _cabinet ? StaffTypes::Doctor : StaffTypes::Director;
}

const StaffEntity* UIWindowStaffList::FindMemberInCharge() const {
    if (_cabinet) return _staff.GetStaffByRoom(_cabinet->Config().RoomTypeId).get();
    // The first member who is a director counts. Having none is treated as a broken model, unlike
    // a cabinet without a doctor, which gives null.
    for (const auto& member : _staff.Staff())
        if (member->IsDirector()) return member.get();
    throw Error("Директор должен быть всегда!");
}

bool UIWindowStaffList::FitsPost(const StaffEntity& member) const {
    // A doctor must also belong to the cabinet's room type; for a director the type of staff
    // decides alone.
    return member.Config().Type == StaffType() && (!_cabinet || member.RoomTypeId() == _cabinet->Config().RoomTypeId);
}

std::vector<const ShopOfferConfig*> UIWindowStaffList::AvailableOffers() const {
    std::vector<const ShopOfferConfig*> offers;
    for (const auto& slot : _offersService.Slots()) {
        for (const auto& entry : slot.Offers) {
            const auto* staff = StaffOnOffer(entry.Config);
            // Drops offers of other things, of the wrong kind of staff and of people already
            // hired. The null test has to stay first, as the others dereference the pointer.
            if (!staff || staff->Type != StaffType() || _staff.Find(staff->Key)) continue;
            // For a cabinet the list of its type decides, and IsAvailable is not consulted; for
            // the director IsAvailable decides alone.
            if (_cabinet ? IsSoldForCabinet(entry.Config) : entry.IsAvailable) offers.push_back(&entry.Config);
        }
    }
    // A stable sort keeps offers of equal Order as the slots had them: A, B and C with orders 2, 1
    // and 2 come out as B, A, C.
    std::ranges::stable_sort(offers, {}, &ShopOfferConfig::Order);
    return offers;
}

bool UIWindowStaffList::IsSoldForCabinet(const ShopOfferConfig& offer) const {
    // Offers are matched by address, so the list of the cabinet type must refer to the very config
    // object that the slot holds; an equal copy would not match.
    return std::ranges::any_of(_cabinet->Type().AvailableStaffOffers, [&](const CabinetStaffOfferConfig& candidate) {
        return candidate.StaffOffersRef() == &offer && !_staff.Find(candidate.StaffID);
    });
}

} // namespace wardwell
