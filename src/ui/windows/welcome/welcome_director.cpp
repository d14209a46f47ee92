/*
 * Shows one of two panels: a director on offer who would lengthen the offline time, or else the
 * one at work. SetContent stores the time away and calls Refresh, which hides both panels and then
 * fills at most one. An appointment, made directly or after a purchase, sends a command and
 * refreshes again, so the panel moves on to the next better candidate or to the director now at
 * work. The money shown for a candidate is recalculated for the time away with the bonus of the
 * present director exchanged for theirs.
 */
#include "ui/windows/welcome/welcome_director.h"

#include <algorithm>

#include "app/util/scene_object_instantiator.h"
#include "app/util/staff_extensions.h"
#include "config/configs.h"
#include "engine/templates/template_fields.h"
#include "model/offers/offers_service.h"
#include "model/rules/cabinet_checker.h"
#include "model/skills/skill_resolver_interfaces.h"
#include "model/staff/staff_container.h"
#include "model/staff/staff_types.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/elements/buttons/universal_offer_button.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/price_object.h"
#include "ui/elements/display/time_displays.h"

namespace wardwell {
namespace {

// Null gives zero, as does a director without the skill, so the result of CurrentDirector can be
// passed in untested. The skill's value is taken as milliseconds.
std::chrono::milliseconds OfflineTimeOf(const StaffConfig* director) {
    const auto* skill = director ? director->Skills.First<StaffBoostOfflineTimeConfig>() : nullptr;
    return std::chrono::milliseconds(skill ? skill->Value : 0);
}

/// The percentage by which a director raises a skill; 0 for none.
std::int64_t BoostOf(const StaffConfig* director, std::string_view skillId) {
    if (!director) return 0;
    // The first boost with the id counts and later ones are not added: 20 followed by 30 gives 20.
    for (const auto* boost : director->Skills.All<StaffBoostSkillConfig>())
        if (boost->SkillId == skillId) return boost->Value;
    return 0;
}

} // namespace

void UIWelcomeBonusDirector::Read(FieldReader& read) {
    read("availableDirectorPanel", _availableDirectorPanel)("availableDirectorPortrait", _availableDirectorPortrait);
    read("buttonOffer", _buttonOffer)("assignButton", _assignButton)("offlineMoneyCount", _offlineMoneyCount);
    read("availableDirectorOfflineTimer", _availableDirectorOfflineTimer);
    read("currentDirectorOfflineTimer", _currentDirectorOfflineTimer);
    read("currentDirectorPanel", _currentDirectorPanel)("currentDirectorPortrait", _currentDirectorPortrait);
    read("currentDirectorMaxOfflineTimer", _currentDirectorMaxOfflineTimer);
}

void UIWelcomeBonusDirector::SetContent(std::chrono::milliseconds offlineTimeSpan) {
    _currentOfflineTimeSpan = offlineTimeSpan;
    Refresh();
}

void UIWelcomeBonusDirector::Refresh() {
    // Both are hidden first, because ShowCurrentDirector may return without showing anything.
    _availableDirectorPanel->SetActive(false);
    _currentDirectorPanel->SetActive(false);
    if (const auto candidate = FindBestCandidate())
        ShowAvailableDirector(*candidate);
    else
        ShowCurrentDirector();
}

std::optional<UIWelcomeBonusDirector::Candidate> UIWelcomeBonusDirector::FindBestCandidate() const {
    std::optional<Candidate> candidate;
    // The bar starts at the offline duration that the player has now, so only a real gain makes a
    // candidate. It is compared with skill values as a plain number, so both have to be in
    // milliseconds.
    auto best = _skillResolver.GetSkill(_configManager.Constant().OfflineDurationSkillId).ToInt64();
    for (const auto& slot : _offersService.Slots()) {
        for (const auto& offer : slot.Offers) {
            const auto* view = offer.Config.TryGetView<ShopOfferViewStaffConfig>();
            // An offer that is not available or has no staff view gives null here and is skipped
            // below.
            const auto* member = offer.IsAvailable && view ? view->StaffIdRef() : nullptr;
            if (!member || member->Type != StaffTypes::Director) continue;
            for (const auto* skill : member->Skills.All<StaffBoostOfflineTimeConfig>()) {
                // An equal value does not replace the earlier one. From a bar of 7200000, offers
                // of 7200000, 14400000 and 14400000 in this order leave the second as the
                // candidate.
                if (skill->Value <= best) continue;
                best = skill->Value;
                candidate = {&offer.Config, member, std::chrono::milliseconds(best)};
                break;
            }
        }
    }
    return candidate;
}

const StaffConfig* UIWelcomeBonusDirector::CurrentDirector() const {
    // Both tests are needed: a director can be hired without being assigned, and then does not
    // count as the one at work.
    for (const auto& member : _staff.Staff())
        if (member->IsDirector() && member->IsAssigned()) return &member->Config();
    return nullptr;
}

BigInteger UIWelcomeBonusDirector::OfflineMoneyWith(const StaffConfig& director) const {
    const auto& constant = _configManager.Constant();
    // The shorter of the absence and the director's limit counts, in whole minutes: 5 h 30 min
    // away with a limit of 4 h gives 240, and 90 seconds away gives 1.
    const auto minutes =
        std::chrono::floor<std::chrono::minutes>(std::min(_currentOfflineTimeSpan, OfflineTimeOf(&director)));
    auto amount = _cabinetChecker.CalculateTotalEarningsPerMinute(minutes.count()) / constant.OfflineBonusDivider;
    // The income holds the bonus of the director at work, in whose place the new one would be.
    const auto& income = constant.EarningMultiplierSkillId;
    // With a current bonus of 20, an amount of 1200 becomes 1200 * 100 / 120 = 1000, and a new
    // bonus of 50 then makes it 1500. Multiplying first keeps the integer division from losing
    // more than the last fraction. The test prevents a division by zero or less when the bonus is
    // -100 or lower.
    if (const auto current = 100 + BoostOf(CurrentDirector(), income); current > 0) amount = amount * 100 / current;
    return amount + amount * BoostOf(&director, income) / 100;
}

void UIWelcomeBonusDirector::ShowAvailableDirector(const Candidate& candidate) {
    // Refers to the config object and not to the candidate, since the action below is kept by a
    // button while the candidate is a local of Refresh.
    const auto& director = *candidate.Director;
    const auto appoint = [this, &director] {
        SetStaff(_commandHandler, director.Key, nullptr);
        Refresh();
    };
    // Someone already hired is appointed directly. Anyone else has to be bought first, and the
    // same action then follows the purchase.
    const bool isHired = _staff.Find(director.Key) != nullptr;

    _availableDirectorPanel->SetActive(true);
    _buttonOffer->Object().SetActive(!isHired);
    _assignButton->SetVisibility(isHired);
    if (isHired)
        _assignButton->OnClick = appoint;
    else
        _buttonOffer->SetContent(*candidate.Offer, appoint);

    FillPortrait(*_availableDirectorPortrait, director);
    _availableDirectorOfflineTimer->SetContent(candidate.OfflineTime);
    // Shows zero when no director is at work.
    _currentDirectorOfflineTimer->SetContent(OfflineTimeOf(CurrentDirector()));
    _offlineMoneyCount->SetContent(
        PricePair(_configManager.Constant().SoftCurrencyIdRef(), OfflineMoneyWith(director)));
}

void UIWelcomeBonusDirector::ShowCurrentDirector() {
    const auto* director = CurrentDirector();
    const auto offlineTime = OfflineTimeOf(director);
    // This also covers a missing director, whose time is zero, so the dereference below is reached
    // only with a director. Both panels then stay hidden.
    if (offlineTime.count() < 1) return;
    _currentDirectorPanel->SetActive(true);
    FillPortrait(*_currentDirectorPortrait, *director);
    _currentDirectorMaxOfflineTimer->SetContent(offlineTime);
}

void UIWelcomeBonusDirector::FillPortrait(UIPortrait& portrait, const StaffConfig& director) {
    // A missing text row gives an empty caption instead of a null dereference.
    const auto textOf = [](const LocalizationConfig* row) { return row ? row->Text() : std::string(); };
    portrait.SetContent(_instantiator.Instantiate(director.ResourceIdRef(), nullptr), textOf(director.NameIdRef()),
                        textOf(director.PositionIdRef()));
}

} // namespace wardwell
