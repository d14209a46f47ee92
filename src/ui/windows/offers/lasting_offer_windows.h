#pragma once

#include <string>

#include "ui/framework/window_base.h"

namespace wardwell {

class ISkillResolver;
class OffersService;
class UIButtonUniversalOffer;
class UIHeaderBlock;
struct OfferEntry;

/// Sells something that is bought once and kept, and from then on says so.
class LastingOfferWindow : public UIWindowBase {
public:
    explicit LastingOfferWindow(const OffersService& offers) : _offers(offers) {}

    void Read(FieldReader& read) override;
    bool ClosesOnBackKey() const override { return false; }
    void SetContent(const std::string& offerId);

protected:
    virtual bool IsBought(const OfferEntry& entry) const = 0;

private:
    void Update() override { UpdateVisuals(); }
    void UpdateVisuals();

    const OffersService& _offers;
    Handle<UIHeaderBlock> _header;
    Handle<UIButtonUniversalOffer> _offerButton;
    Handle<SceneObject> _buyCompleted;
    const OfferEntry* _entry = nullptr;
};

/// Sells the rewards of ads without the ads.
class UIWindowNoAds final : public LastingOfferWindow {
public:
    UIWindowNoAds(const OffersService& offers, const ISkillResolver& skills)
        : LastingOfferWindow(offers), _skills(skills) {}

private:
    bool IsBought(const OfferEntry& entry) const override;

    const ISkillResolver& _skills;
};

/// Sells the doubled income that never ends.
class UIWindowSpecialOffers final : public LastingOfferWindow {
public:
    explicit UIWindowSpecialOffers(const OffersService& offers) : LastingOfferWindow(offers) {}

private:
    bool IsBought(const OfferEntry& entry) const override;
};

} // namespace wardwell
