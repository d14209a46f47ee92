/*
 * Builds the list of constructions and moves for a location and sells the construction that comes
 * next. Fill records the key of the standing frame, adds the construction cards and then the
 * blocked ones, and starts the scroll to a hinted location. Update compares that key with the
 * rooms and asks for a refill when they differ, so the cards follow building that begins or ends
 * elsewhere. A purchase ends in the same Refill, which runs the callback from the context. The
 * card to point at is kept in one handle, shared by the arrows' visibility and their click
 * handler.
 */
#include "ui/windows/management/buy_room/ui_buy_room_page.h"

#include <algorithm>

#include "app/services/purchases/lack_of_gold_flow.h"
#include "commands/actions/command_handler.h"
#include "config/places/construction_configs.h"
#include "config/places/location_configs.h"
#include "config/quests/hint_configs.h"
#include "engine/canvas/rect.h"
#include "engine/controls/scroll_view.h"
#include "engine/templates/template_fields.h"
#include "engine/tweens/tween.h"
#include "model/rooms/frame_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/construction_checker.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/framework/windows_manager.h"
#include "ui/windows/location/ui_window_moving_to_element.h"
#include "ui/windows/management/buy_room/scroll_utils.h"
#include "world/views/hints/hint_resolver.h"

namespace wardwell {

void UIBuyRoomPage::Read(FieldReader& read) {
    read("buyRoomElementTemplate", _buyRoomElementTemplate)("movingToElementTemplate", _movingToElementTemplate);
    read("scrollRect", _scrollRect)("timeToScrollToHint", _timeToScrollToHint);
    read("topPointerButton", _topPointerButton)("bottomPointerButton", _bottomPointerButton);
}

void UIBuyRoomPage::Awake() {
    // Both arrows share a handler, since ScrollToTarget finds the direction by itself. The handle
    // is tested at the click, as there may be no card to point at.
    _topPointerButton->OnClick = _bottomPointerButton->OnClick = [this] {
        if (_availableElementToPoint) ScrollViewUtils::ScrollToTarget(*_scrollRect, *_availableElementToPoint);
    };
}

void UIBuyRoomPage::Fill(const ManagementPageContext& context) {
    _refill = context.Refill;
    // Has to be set before the cards are made, because AddConstructions uses it to recognise the
    // construction that has begun.
    _frameKey = StandingFrameKey();
    const auto& set = Required(context.Location.ConstructionSetIdRef(), "The location's construction set");
    AddConstructions(set, context);
    // Comes after the constructions, so the blocked cards stand below them and an available move
    // replaces the construction as the card to point at.
    AddBlocked(set, context);
    StartRoutine(ScrollToHintedLocation());
}

void UIBuyRoomPage::Update() {
    if (IsStale()) Refill();
    ShowPointerButtons();
}

void UIBuyRoomPage::AddConstructions(const ConstructionSetConfig& set, const ManagementPageContext& context) {
    using enum UIWindowBuyRoomElement::RoomElementState;
    bool nextIsFound = false;
    for (const auto* construction : set.ConstructionsList()) {
        auto& card = AddCard<UIWindowBuyRoomElement>(_buyRoomElementTemplate, context);
        // Built is tested first, so a built construction neither takes the place of the next one
        // nor gets locked by it. The exchange answers false once, for the first that is not built:
        // built, unbuilt, unbuilt becomes Completed, Default, Locked.
        if (_checker.IsBuildingExists(*construction)) {
            card.SetContent(*construction, {}, Completed);
        } else if (std::exchange(nextIsFound, true)) {
            card.SetContent(*construction, {}, Locked);
        } else {
            const bool begun = construction->ConstructionFrame == _frameKey;
            // The one card that gets actions; the others are given empty ones.
            card.SetContent(*construction, ActionsFor(*construction), begun ? UnderConstruction : Default);
            _availableElementToPoint = Rect::Of(card.Object());
        }
    }
}

void UIBuyRoomPage::AddBlocked(const ConstructionSetConfig& set, const ManagementPageContext& context) {
    for (const IConfig* entry : set.BlockedConstructions()) {
        // Null entries are skipped, and an entry of neither kind below gets no card.
        if (!entry) continue;
        if (const auto* later = entry->As<ConstructionLockedConstructionConfig>()) {
            AddCard<UIWindowBuyRoomElement>(_buyRoomElementTemplate, context)
                .SetContent(Required(later->ConstructionIdRef(), "A locked construction"), {},
                            UIWindowBuyRoomElement::RoomElementState::LocationLocked);
        } else if (const auto* move = entry->As<ConstructionLockedLocationConfig>()) {
            auto& card = AddCard<UIWindowMovingToElement>(_movingToElementTemplate, context);
            card.SetContent(Required(move->LocationIdRef(), "A locked location"), context.Close);
            if (_checker.ConstructionLockedLocationAvailable(*move)) _availableElementToPoint = Rect::Of(card.Object());
        }
    }
}

UIWindowBuyRoomElement::Actions UIBuyRoomPage::ActionsFor(const ConstructionConfig& construction) {
    return {.Buy = [this, &construction] { Buy(construction); },
            .BuyForGold = [this, &construction] { BuyForGold(construction); },
            .VisitSite = [this, &construction] { _windows.ShowBuildingPopup(construction); }};
}

std::string UIBuyRoomPage::StandingFrameKey() const {
    const auto frame = _rooms.FindFirst<FrameEntity>();
    return frame ? frame->Config().Key : "";
}

void UIBuyRoomPage::Buy(const ConstructionConfig& construction) {
    // The frame may have changed since the last Update, while the old card could still be clicked.
    // Nothing is sent then, and the next Update refills the page.
    if (IsStale()) return;
    _commandHandler.BuyOffer(construction.PriceOfferId);
    _commandHandler.BuyRoom(construction.ConstructionFrame);
    Refill();
}

void UIBuyRoomPage::BuyForGold(const ConstructionConfig& construction) {
    if (IsStale()) return;
    const auto& price = construction.PriceGold;
    // When this answers false, no command is sent and the cards stay as they are.
    if (!_lackOfGold.CanPayOrProposePack(
            {price.MoneyId, price.Amount(), "buy_" + construction.Key, "UIWindowManagement"}))
        return;
    // A price of zero goes through the ordinary command, which carries no amount.
    if (price.Amount().IsZero())
        _commandHandler.BuyRoom(construction.ConstructionFrame);
    else
        _commandHandler.BuyRoomGold(construction.ConstructionFrame, price.Amount());
    Refill();
}

void UIBuyRoomPage::Refill() const {
    // A purchase runs scripts, which may have closed the window.
    if (!Running()) return;
    // A copy, because filling the page replaces the action.
    const auto refill = _refill;
    refill();
}

void UIBuyRoomPage::ShowPointerButtons() const {
    using enum UIRectUtils::RectPlacement;
    // Without a card to point at, the placement stays at Center and both arrows are hidden.
    auto placement = Center;
    if (_availableElementToPoint) {
        Rect& view = Rect::Of(_scrollRect->Object());
        const Area target = _availableElementToPoint->AreaIn(view);
        UIRectUtils::Overlaps(view.LocalArea(), target, placement);
    }
    // A card that just touches the view's edge is neither in view nor beyond it, so the arrows
    // keep their last state.
    if (placement == Unknown) return;
    _topPointerButton->SetVisibility(placement == Higher);
    _bottomPointerButton->SetVisibility(placement == Lower);
}

Routine UIBuyRoomPage::ScrollToHintedLocation() {
    // The cards are looked up after two frame ends, when Fill has long returned. Without a hint,
    // or without a card for its location, the list stays where it is.
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    const auto* hint = _hintResolver.Find<HintMoveToLocationConfig>();
    if (!hint) co_return;
    const auto cards = _scrollRect->Content().ChildrenSnapshot();
    const auto hinted = std::ranges::find_if(cards, [hint](const SceneObject* card) {
        // Construction cards lack this component and are passed over.
        const auto* moving = card->Get<UIWindowMovingToElement>();
        return moving && moving->Location()->Key == hint->LocationId;
    });
    if (hinted == cards.end()) co_return;
    // Counts one card fewer than stand above the hinted one. For index 7 of 8 cards that is 6, and
    // the position becomes 1 - 6 / 8 = 0.25; index 0 and 1 both give 1, the top.
    const auto above = static_cast<float>(std::max((*hinted)->SiblingIndex() - 1, 0));
    SlideTo(1 - above / static_cast<float>(cards.size()));
}

void UIBuyRoomPage::SlideTo(float verticalPosition) {
    // OutBack runs past its end before it settles, so Apply also receives positions beyond the
    // target.
    Tween{.From = _scrollRect->VerticalPosition(),
          .To = verticalPosition,
          .Duration = _timeToScrollToHint,
          .Curve = Easing::OutBack,
          .Apply = [this](float position) { _scrollRect->SetVerticalPosition(position); },
          .Done = {}}
        .Play(*this);
}

} // namespace wardwell
