/*
 * Fills a horizontal strip with cards for the locations and scrolls it by whole cards. SetContent
 * adds the cards first, because the scrolling counts the children of the content: LastCard takes
 * the highest index from them, and PositionOf and NearestCard convert between a card's index and a
 * scroll position from 0 to 1. An arrow click goes through ScrollBy, which starts a slide, while
 * Update keeps the arrows in step with the card in view.
 */
#include "ui/windows/location/ui_window_location.h"

#include <algorithm>
#include <cmath>

#include "config/i_config_manager.h"
#include "config/places/location_configs.h"
#include "engine/controls/scroll_view.h"
#include "engine/templates/template_fields.h"
#include "engine/tweens/tween.h"
#include "model/notifications/notifications.h"
#include "model/player/location_entity.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/windows/location/location_elements.h"

namespace wardwell {

void UIWindowLocation::Read(FieldReader& read) {
    UIWindowBase::Read(read);
    read("header", _header)("leftButton", _leftButton)("rightButton", _rightButton)("scrollView", _scrollView);
    read("locationElementTemplate", _locationElementTemplate)("comingSoonElementTemplate", _comingSoonElementTemplate);
}

void UIWindowLocation::SetContent() {
    _scrollView->Content().DestroyChildren();
    const int reached = AddCards();
    // The number of reached cards is also the index of the first card ahead. With orders 1 to 4
    // and the hospital at 2, two cards are reached, so index 2 is shown, at position 2 / 3.
    _scrollView->SetHorizontalPosition(PositionOf(reached));

    _header->SetContent([this] { Close(); }, {}, {});
    _leftButton->OnClick = [this] { ScrollBy(-1); };
    _rightButton->OnClick = [this] { ScrollBy(1); };
    _locationListener->StartListen(&_locationEntity, [this](const INotificationContainer& batch) {
        if (batch.First<NotificationChanged>()) Close();
    });
}

void UIWindowLocation::Update() {
    const int card = NearestCard();
    // With one card or none, LastCard is 0 and both arrows are off.
    _leftButton->SetInteractable(card > 0);
    _rightButton->SetInteractable(card < LastCard());
}

int UIWindowLocation::AddCards() {
    std::vector<const LocationConfig*> locations;
    for (const auto& [key, location] : _configManager.LocationTable())
        if (location.Order != 0 && location.View()) locations.push_back(&location);
    // Locations of equal order keep the sequence of the table.
    std::ranges::stable_sort(locations, {}, &LocationConfig::Order);

    SceneObject* list = &_scrollView->Content();
    for (const auto* location : locations) {
        if (const auto* soon = location->View.As<LocationViewComingSoonConfig>())
            _instantiator.InstantiateWithComponent<UILocationSoonElement>(_comingSoonElementTemplate, list)
                .SetContent(*soon);
        else
            _instantiator.InstantiateWithComponent<UILocationElement>(_locationElementTemplate, list)
                .SetContent(*location);
    }
    const int current = Required(_locationEntity.Config(), "The hospital's location").Order;
    return static_cast<int>(
        std::ranges::count_if(locations, [&](const auto* location) { return location->Order <= current; }));
}

int UIWindowLocation::LastCard() const {
    return std::max(static_cast<int>(_scrollView->Content().Children().size()) - 1, 0);
}

int UIWindowLocation::NearestCard() const {
    // During a slide the target counts, not the position in passing, so a second quick click moves
    // on by a full card.
    if (_slide) return _slideTarget;
    return static_cast<int>(
        std::lround(std::clamp(_scrollView->HorizontalPosition(), 0.f, 1.f) * static_cast<float>(LastCard())));
}

float UIWindowLocation::PositionOf(int card) const {
    // When all four of four locations are reached, the index is 4 and 4 / 3 is cut to 1, the last
    // card. The test avoids a division by zero.
    return LastCard() > 0 ? std::min(static_cast<float>(card) / static_cast<float>(LastCard()), 1.f) : 0;
}

void UIWindowLocation::ScrollBy(int cards) {
    // The target has to be worked out before the old slide is stopped, because NearestCard depends
    // on whether one is running.
    _slideTarget = std::clamp(NearestCard() + cards, 0, LastCard());
    _slide.Stop();
    _slide = Tween{.From = _scrollView->HorizontalPosition(),
                   .To = PositionOf(_slideTarget),
                   .Apply = [this](float position) { _scrollView->SetHorizontalPosition(position); },
                   .Done = {}}
                 .Play(*this);
}

} // namespace wardwell
