/*
 * Lets the player leaf through the departments and keeps the frame around the pages in step with
 * the one in view. SetContent builds the pages once; after that, a swipe, an arrow or a replaced
 * cabinet leads to Refresh, which moves the subscriptions, arrows, hint, title, icon and income to
 * the current page. An improvement on that page updates the income alone.
 */
#include "ui/windows/cabinet/ui_window_cabinet.h"

#include "app/services/formatting/money_shortener.h"
#include "app/services/localization/localization_manager.h"
#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/offers/offer_lib.h"
#include "model/rooms/cabinet_entity.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/scrolling/swipe_view.h"
#include "ui/windows/cabinet/department_lookup.h"
#include "ui/windows/cabinet/ui_cabinet_view.h"
#include "ui/windows/cabinet/ui_window_cabinet_hint.h"
#include "world/audio/audio_manager.h"

namespace wardwell {

void UIWindowCabinet::Read(FieldReader& read) {
    read("title", _title)("icon", _icon)("totalEarnings", _totalEarnings)("backButton", _backButton);
    read("swipeView", _swipeView)("backwardButton", _backwardButton)("forwardButton", _forwardButton)("hint", _hint);
}

void UIWindowCabinet::Awake() {
    _backButton->OnClick = [this] { Close(); };
    _backwardButton->OnClick = [this] { _swipeView->PreviousPage(); };
    _forwardButton->OnClick = [this] { _swipeView->NextPage(); };
}

void UIWindowCabinet::OnDestroy() {
    for (auto* subscription : {&_pageChanged, &_pageImproved, &_pageReplaced}) subscription->Reset();
}

void UIWindowCabinet::SetContent(const CabinetEntity& cabinetEntity) {
    if (_pages.GetCabinetsCount() == 0) {
        // The views come first because the swipe view needs their index and count. The handler is
        // added after Initialize, so the opening page is drawn by the Refresh below.
        _pages.InstantiateCabinetViews(_swipeView->Object());
        _swipeView->Initialize(_pages.GetCabinetIndex(cabinetEntity.Config().RoomTypeId), _pages.GetCabinetsCount());
        _pageChanged = _swipeView->AddPageChangedHandler([this] { Refresh(); });
    }
    Refresh();
}

void UIWindowCabinet::Refresh() {
    const int index = _swipeView->CurrentPageIndex();
    auto& page = _pages.GetCabinetView(index);
    // The handler keeps a reference to the page and asks for its cabinet when it runs, so it sees
    // the one held at that moment.
    _pageImproved = page.OnImproveSucceeded.Subscribe([this, &page] { UpdateTotalIncome(*page.Cabinet()); });
    _pageReplaced = page.OnViewEntityChanged.Subscribe([this] { Refresh(); });
    _backwardButton->SetVisibility(index > 0);
    // With three pages, index 1 shows both arrows, and index 2 hides this one, since 2 + 1 is not
    // below 3.
    _forwardButton->SetVisibility(index + 1 < _pages.GetCabinetsCount());
    _hint->SetContent(page);

    // A copy of the pointer, which keeps the entity alive to the end of the method even if the
    // page takes another.
    const auto cabinet = page.Cabinet();
    const auto& config = cabinet->Config();
    if (const auto* construction = FindConstructionOf(_configManager, config)) _title->SetText(construction->Title());
    _icon->SetContent(cabinet->Type().CabinetTypeIconIdRef());
    UpdateTotalIncome(*cabinet);

    _audioManager.PlayUISound(config.UiWorkingDeviceSoundRef());
    _commandHandler.FireTrigger(Required(config.RoomTypeIdRef(), "The type of a room").OpenWindowTriggerIdRef());
}

void UIWindowCabinet::UpdateTotalIncome(const CabinetEntity& cabinet) {
    const auto perMinute = _offerLib.CabinetCheckerForEarnCalculation().CalculateEarningPerMinute(cabinet);
    _totalEarnings->SetText(_moneyShortener.Shorten(perMinute) + "/" + _localization.GetText("uiSuffixMin"));
}

} // namespace wardwell
