/*
 * Declares the page that offers the constructions of a location as cards. Fill stores what the
 * rest works with: the callback that rebuilds the page, the key of the frame that stood when the
 * cards were made, and the card that the arrows lead to. Update and the purchases read these
 * afterwards.
 */
#pragma once

#include <functional>

#include "ui/windows/management/buy_room/ui_window_buy_room_element.h"
#include "ui/windows/management/management_page.h"

namespace wardwell {

class ConstructionChecker;
class ICommandHandler;
class IHintResolver;
class LackOfGoldFlow;
class Rect;
class RoomContainer;
class ScrollView;
class UIWindowsManager;
struct ConstructionSetConfig;

/// The departments of the location and the move to the next one, with arrows that lead to the next thing to buy.
class UIBuyRoomPage final : public UIManagementPage {
public:
    UIBuyRoomPage(ISceneObjectInstantiator& instantiator, const RoomContainer& rooms,
                  const ConstructionChecker& checker, ICommandHandler& commandHandler, const LackOfGoldFlow& lackOfGold,
                  const IHintResolver& hintResolver, UIWindowsManager& windows)
        : UIManagementPage(instantiator),
          _rooms(rooms),
          _checker(checker),
          _commandHandler(commandHandler),
          _lackOfGold(lackOfGold),
          _hintResolver(hintResolver),
          _windows(windows) {}
    void Read(FieldReader& read) override;
    void Fill(const ManagementPageContext& context) override;

private:
    void Awake() override;
    void Update() override;

    void AddConstructions(const ConstructionSetConfig& set, const ManagementPageContext& context);
    void AddBlocked(const ConstructionSetConfig& set, const ManagementPageContext& context);
    // The actions keep a reference to the construction, so it has to outlive the card that holds
    // them.
    UIWindowBuyRoomElement::Actions ActionsFor(const ConstructionConfig& construction);
    /// Empty when nothing is being built.
    std::string StandingFrameKey() const;

    void Buy(const ConstructionConfig& construction);
    void BuyForGold(const ConstructionConfig& construction);
    /// Whether building has begun or ended since the cards were made.
    bool IsStale() const { return StandingFrameKey() != _frameKey; }
    // Changes no member by itself, but the callback may lead to a new Fill, which replaces the
    // cards.
    void Refill() const;

    void ShowPointerButtons() const;
    Routine ScrollToHintedLocation();
    void SlideTo(float verticalPosition);

    const RoomContainer& _rooms;
    const ConstructionChecker& _checker;
    ICommandHandler& _commandHandler;
    const LackOfGoldFlow& _lackOfGold;
    const IHintResolver& _hintResolver;
    UIWindowsManager& _windows;

    TemplateRef _buyRoomElementTemplate = nullptr, _movingToElementTemplate = nullptr;
    Handle<ScrollView> _scrollRect;
    Handle<UISimpleButton> _topPointerButton, _bottomPointerButton;
    // The duration of the slide to a hinted location. The arrows do not use it, because
    // ScrollToTarget sets the position at once.
    float _timeToScrollToHint = .5f;

    std::function<void()> _refill;
    // Empty when no frame stood; the page is then stale as soon as one appears.
    std::string _frameKey;
    // The next construction, or the move once that is available.
    Handle<Rect> _availableElementToPoint;
};

} // namespace wardwell
