/*
 * Lets a button give its reward either at once or after an ad has been loaded and shown. The
 * controller puts the whole action into the button's OnClick, and WatchAd queues the two ad steps
 * on the loading buffer, whose result decides what the completion is told. UIButtonAds itself only
 * switches its look.
 */
#include "ui/elements/buttons/ads_button.h"

#include "app/loading/dispatcher/dispatching_buffers.h"
#include "app/loading/dispatcher/loading_errors.h"
#include "app/loading/steps/bt_queue.h"
#include "app/services/ads/ads_nodes.h"
#include "base/log.h"
#include "engine/templates/template_fields.h"

namespace wardwell {
namespace {

void LogAdFailure(const std::exception_ptr& error) {
    // The tests look at the innermost error, since the failure may arrive wrapped in others. A
    // cause that matches none of these types writes nothing here.
    const auto cause = InnermostError(error);
    if (ErrorIs<AdsVideoLoadingTimeout>(cause)) Log::Info("Video Loading Timeout!");
    if (ErrorIs<UserCancelError>(cause)) Log::Info("User cancelled!");
    if (ErrorIs<AdsVideoNoReward>(cause)) Log::Info("No reward from ads!");
    if (ErrorIs<AdsVideoNotReady>(cause)) Log::Info("Video was not ready even after loading!");
    if (ErrorIs<AdsVideoDisplayError>(cause)) Log::Info("Video failed to display!");
}

void WatchAd(DispatchingServiceBufferMain& buffer, const std::string& placement, ButtonAdsController::Completion done) {
    const auto steps = std::make_shared<BtQueueData>(placement);
    // Loading is queued ahead of showing, and both steps share one result.
    steps->Add(std::make_shared<AdsLoadWaitData>()).Add(std::make_shared<AdsShowData>(placement));
    buffer.StartLoading({.Data = steps, .DoneAction = [done = std::move(done)](const BtResult& result) {
                             if (result.Error) LogAdFailure(result.Error);
                             // The completion runs on failure too, with false, so the caller hears
                             // about each outcome.
                             done(!result.Error);
                         }});
}

} // namespace

void UIButtonAds::Read(FieldReader& read) {
    UIButtonText::Read(read("adsLook", _adsLook)("freeLook", _freeLook));
    read("normalContent", _normalContent)("freeContent", _freeContent)("loadingBlip", _loadingBlip);
}

void UIButtonAds::SetAdsReady(bool ready, bool free) {
    Object().Require<Panel>().Look = free ? _freeLook : _adsLook;
    // Exactly one of the three objects is active: ready and paid shows the normal content, ready
    // and free the free content, and anything not ready the blip. The panel's look follows `free`
    // alone, even while loading.
    _normalContent->SetActive(ready && !free);
    _freeContent->SetActive(ready && free);
    _loadingBlip->SetActive(!ready);
}

ButtonAdsController::ButtonAdsController(DispatchingServiceBufferMain& buffer, UIButtonAds& button,
                                         Completion onAdsWatchComplete, std::string placement, bool free)
    : _button(button) {
    // The action captures neither the controller nor the button, so it doesn't depend on the
    // controller's lifetime. The buffer is held by reference and must outlive the button's action.
    button.OnClick = [&buffer, done = std::move(onAdsWatchComplete), placement = std::move(placement), free] {
        if (free)
            done(true);
        else
            WatchAd(buffer, placement, done);
    };
    // The button starts out as ready without asking whether an ad is loaded, as the wait for one
    // is part of the tap.
    SetAdsReady(true, free);
}

std::unique_ptr<ButtonAdsController> ButtonAdsControllerFactory::Create(
    UIButtonAds& button, ButtonAdsController::Completion onAdsWatchComplete, std::string placement, bool free) {
    return std::make_unique<ButtonAdsController>(_buffer, button, std::move(onAdsWatchComplete), std::move(placement),
                                                 free);
}

} // namespace wardwell
