/*
 * Lets the player pick a number of stars and then accept or decline. Each star reports its index
 * to SetStarsView, which keeps the rating and redraws the row. The accept button reads that rating
 * at the moment of the click.
 */
#include "ui/framework/popups/rate_us_popup.h"

#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "engine/templates/template_fields.h"
#include "platform/device.h"
#include "ui/elements/buttons/simple_buttons.h"

namespace wardwell {

void UIPopupRateUsStarModel::Read(FieldReader& read) {
    read("select", _select)("filled", _filled)("empty", _empty)("index", _index);
}

void UIPopupRateUsStarModel::Init(std::function<void(int)> onSelectHandler) {
    // The index is copied into the handler, so Read must have filled it before Init runs.
    _select->OnClick = [handler = std::move(onSelectHandler), index = _index] { handler(index); };
}

void UIPopupRateUsStarModel::SetFill(bool filled) {
    _filled->SetActive(filled);
    _empty->SetActive(!filled);
}

void UIPopupRateUs::Read(FieldReader& read) {
    read("acceptButton", _acceptButton)("closeButton", _closeButton)("stars", _stars);
}

void UIPopupRateUs::SetContent(std::function<void()> handleDecline, std::function<void()> handleAccept) {
    _closeButton->OnClick = [this, decline = std::move(handleDecline)] {
        if (decline) decline();
        Close();
    };
    _acceptButton->OnClick = [this, accept = std::move(handleAccept)] {
        // A rating below 5, or 0 when no star was picked, skips the store page but still runs the
        // accept callback.
        if (_selectedStar == BestRating) _urlOpener.OpenUrl(_configManager.RateUsConstants().AndroidAppUrl);
        if (accept) accept();
        Close();
    };
    for (const auto& star : _stars) star->Init([this](int value) { SetStarsView(value); });
    SetStarsView(0);
}

void UIPopupRateUs::SetStarsView(int value) {
    _selectedStar = value;
    // Places count from 0, so a value of 3 fills places 0, 1 and 2.
    for (int place = 0; const auto& star : _stars) star->SetFill(place++ < value);
}

} // namespace wardwell
