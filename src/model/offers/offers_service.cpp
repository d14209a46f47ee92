/*
 * Keeps the offers of each slot marked so that at most one is on sale, the first whose criteria
 * hold. The constructor builds the entries, Start does a first refresh and then hooks one to every
 * frame, and lookups hand out pointers into the slots. Those pointers stay valid because no slot
 * or entry is added after construction.
 */
#include "model/offers/offers_service.h"

#include <algorithm>
#include <unordered_set>

#include "config/i_config_manager.h"
#include "model/quests/criteria_checker.h"
#include "model/services/analytics_service.h"
#include "model/services/frame_source.h"

namespace wardwell {

OffersService::OffersService(const IConfigManager& configManager, const CriteriaChecker& criteriaChecker,
                             IAnalyticsService& analytics, IFrameSource& frames)
    : _criteriaChecker(criteriaChecker), _analytics(analytics), _frames(frames) {
    std::unordered_set<const ShopOfferConfig*> listed;
    for (const auto& config : configManager.ShopSlotTable().Values()) {
        auto& slot = _slots.emplace_back(OfferSlotEntry{&config});
        for (const auto* offer : config.OffersList()) {
            slot.Offers.push_back({*offer});
            listed.insert(offer);
        }
    }
    // An offer that no slot lists gets a slot of its own with a null Config, so its availability
    // depends on its own criteria alone.
    for (const auto& offer : configManager.ShopOfferTable().Values()) {
        if (!listed.contains(&offer)) _slots.emplace_back().Offers.push_back({offer});
    }
}

void OffersService::Start() {
    // Runs before _isStarted is set, so offers already on sale at the start send no analytics
    // event. It is forced because a refresh may already have run in this frame.
    UpdateOfferStates(true);
    _isStarted = true;
    _hook = _frames.EveryFrame("OffersService", [this] { UpdateOfferStates(); });
}

void OffersService::UpdateOfferStates(bool force) {
    if (!force && _refreshedInFrame == _frames.FrameNumber()) return;
    _refreshedInFrame = _frames.FrameNumber();

    for (auto& slot : _slots) {
        bool found = false;
        for (auto& entry : slot.Offers) {
            // Once one offer is found, the later ones are marked unavailable without checking
            // their criteria. If the criteria of three offers give false, true, true, the marks
            // become false, true, false.
            const bool isAvailable = !found && _criteriaChecker.AreAllCriteriaSatisfied(entry.Config.Criteria());
            UpdateOfferAvailability(entry, isAvailable);
            found = found || isAvailable;
        }
    }
}

const OfferEntry* OffersService::GetFirstAvailableOfferFromSlot(const ShopSlotConfig* slot) {
    UpdateOfferStates();
    const auto mapped = std::ranges::find(_slots, slot, &OfferSlotEntry::Config);
    // The null check matters: a null slot would otherwise match the first slot made for an
    // unlisted offer.
    if (!slot || mapped == _slots.end()) return nullptr;
    const auto entry = std::ranges::find(mapped->Offers, true, &OfferEntry::IsAvailable);
    return entry == mapped->Offers.end() ? nullptr : &*entry;
}

const OfferEntry* OffersService::GetOfferEntry(std::string_view offerId) const {
    // Does not refresh, so IsAvailable is as the last refresh left it. For an offer listed in
    // several slots, the entry in the earliest slot is returned.
    return FindEntry([&](const ShopOfferConfig& offer) { return offer.Key == offerId; });
}

const OfferEntry* OffersService::FindEntry(const std::function<bool(const ShopOfferConfig&)>& matches) const {
    for (const auto& slot : _slots) {
        for (const auto& entry : slot.Offers) {
            if (matches(entry.Config)) return &entry;
        }
    }
    return nullptr;
}

void OffersService::UpdateOfferAvailability(OfferEntry& entry, bool isAvailable) {
    const bool wasAvailable = std::exchange(entry.IsAvailable, isAvailable);
    // Goes on just for a change from unavailable to available, so an offer that stays on sale is
    // not reported again every frame.
    if (!_isStarted || wasAvailable || !isAvailable) return;

    for (const auto* view : entry.Config.View()) {
        if (dynamic_cast<const ShopOfferViewPromoConfig*>(view)) return;
        if (dynamic_cast<const ShopOfferViewMayorConfig*>(view)) {
            _analytics.SendEvent("popup_offer", {{"popup_type", "mayor"}, {"action", "show"}});
        }
    }
}

} // namespace wardwell
