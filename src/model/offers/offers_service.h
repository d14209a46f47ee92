#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "config/economy/shop_configs.h"

namespace wardwell {

class CriteriaChecker;
class IAnalyticsService;
class IFrameSource;

/// An offer and whether it was on sale at the last refresh.
struct OfferEntry {
    const ShopOfferConfig& Config;
    bool IsAvailable = false;
};

/// A chain of offers, of which at most one is on sale.
struct OfferSlotEntry {
    /// Null for the slot of an offer that no shop slot lists.
    const ShopSlotConfig* Config = nullptr;
    std::vector<OfferEntry> Offers;
};

/// Keeps track of which offers are on sale. Entries live as long as the service.
class OffersService {
public:
    OffersService(const IConfigManager& configManager, const CriteriaChecker& criteriaChecker,
                  IAnalyticsService& analytics, IFrameSource& frames);

    void Start();
    void Dispose() { _hook.Reset(); }

    const std::vector<OfferSlotEntry>& Slots() const { return _slots; }

    /// Unless forced, does its work at most once a frame.
    void UpdateOfferStates(bool force = false);

    /// Refreshes first. Null when the slot has nothing on sale.
    const OfferEntry* GetFirstAvailableOfferFromSlot(const ShopSlotConfig* slot);
    const OfferEntry* GetOfferEntry(std::string_view offerId) const;
    /// The first entry with a view of this kind, on sale or not.
    template <class View>
    const OfferEntry* GetOfferEntryWithView() const {
        return FindEntry([](const ShopOfferConfig& offer) { return offer.TryGetView<View>() != nullptr; });
    }

private:
    const OfferEntry* FindEntry(const std::function<bool(const ShopOfferConfig&)>& matches) const;
    void UpdateOfferAvailability(OfferEntry& entry, bool isAvailable);

    const CriteriaChecker& _criteriaChecker;
    IAnalyticsService& _analytics;
    IFrameSource& _frames;
    std::vector<OfferSlotEntry> _slots;
    std::optional<std::int64_t> _refreshedInFrame;
    bool _isStarted = false;
    Subscription _hook;
};

} // namespace wardwell
