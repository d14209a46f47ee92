/*
 * Once a frame, picks the one queue entry whose view should be on screen and swaps the view when
 * that entry differs from the last one. Nothing is shown until Start has hooked this to the frame.
 */
#include "app/loading/dispatcher/dispatching_ui_service.h"

#include "app/loading/dispatcher/loader_windows.h"
#include "config/assets/localization_configs.h"
#include "config/i_config_manager.h"
#include "engine/scene/scene_object.h"

namespace wardwell {

void DispatchingUiService::Start() {
    _hook = _hookFactory.Create([this] { UpdateUI(); }, NodeDispatchingServiceBase::ServiceName);
}

void DispatchingUiService::UpdateUI() {
    const auto entry = EntryToShow();
    // Entries are compared by address. _shown keeps its entry alive after the dispatcher drops it,
    // so a new entry cannot get the same address and be mistaken for it.
    if (entry == _shown) return;
    _shown = entry;
    if (_view) _view->Destroy();
    if (entry) _view = CreateView(entry->Entry.Style);
}

// The newest screen covers everything; without one, the newest throbber covers the older ones.
DispatchingUiService::EntryPtr DispatchingUiService::EntryToShow() const {
    // The queue runs oldest first, so later entries overwrite earlier ones: Screen A, Screen B,
    // BuyThrobberStep1 C gives B.
    EntryPtr screen, throbber;
    for (const auto& queued : _dispatcher.Queue())
        if (const auto style = queued->Entry.Style; style != LoaderStyle::None)
            (style == LoaderStyle::Screen ? screen : throbber) = queued;
    return screen ? screen : throbber;
}

SceneObject& DispatchingUiService::CreateView(LoaderStyle style) {
    if (style == LoaderStyle::Screen) return _windows->CreateLoaderScreen();
    const auto& alias = _configManager.LocalizationAlias();
    const auto* caption = style == LoaderStyle::BuyThrobberStep1 ? alias.UiLoaderBuyProductThrobberStep1TextRef()
                                                                 : alias.UiLoaderBuyProductThrobberStep2TextRef();
    return _windows->CreateLoaderThrobber(Required(caption, "The throbber's text").Text());
}

} // namespace wardwell
