/*
 * Declares a panel that derives what it shows from the staff, offers and configs at each refresh,
 * and stores only the time away. Refresh asks FindBestCandidate and passes the result to
 * ShowAvailableDirector, or calls ShowCurrentDirector when there is none. Read must have filled
 * the handles before SetContent, which starts the first refresh.
 */
#pragma once

#include <chrono>
#include <optional>

#include "base/big_integer.h"
#include "engine/scene/component.h"

namespace wardwell {

class CabinetChecker;
class ICommandHandler;
class IConfigManager;
class ISceneObjectInstantiator;
class ISkillResolver;
class OffersService;
class StaffContainer;
class UIButtonUniversalOffer;
class UIPortrait;
class UIPriceObject;
class UISimpleButton;
class UITimer;
struct ShopOfferConfig;
struct StaffConfig;

/// Advertises the director who would keep the hospital earning longest, or else shows the one at work.
class UIWelcomeBonusDirector final : public Component {
public:
    UIWelcomeBonusDirector(ISceneObjectInstantiator& instantiator, const ISkillResolver& skillResolver,
                           const IConfigManager& configManager, ICommandHandler& commandHandler,
                           const CabinetChecker& cabinetChecker, const OffersService& offersService,
                           const StaffContainer& staff)
        : _instantiator(instantiator),
          _skillResolver(skillResolver),
          _configManager(configManager),
          _commandHandler(commandHandler),
          _cabinetChecker(cabinetChecker),
          _offersService(offersService),
          _staff(staff) {}
    void Read(FieldReader& read) override;

    void SetContent(std::chrono::milliseconds offlineTimeSpan);

private:
    /// A director on sale, and the offline time that would be gained.
    struct Candidate {
        // Neither pointer is owned. FindBestCandidate fills in both, so ShowAvailableDirector
        // dereferences them untested.
        const ShopOfferConfig* Offer;
        const StaffConfig* Director;
        // The whole offline time with this director, not the difference: 4 hours when the present
        // time is 2 and the new one 4.
        std::chrono::milliseconds OfflineTime;
    };

    void Refresh();
    std::optional<Candidate> FindBestCandidate() const;
    // Null when no director is assigned. The staff is searched at each call, so the answer is
    // current after an appointment.
    const StaffConfig* CurrentDirector() const;
    // Estimates what the same absence would have earned with this director; nothing is paid out.
    BigInteger OfflineMoneyWith(const StaffConfig& director) const;
    void ShowAvailableDirector(const Candidate& candidate);
    void ShowCurrentDirector();
    void FillPortrait(UIPortrait& portrait, const StaffConfig& director);

    ISceneObjectInstantiator& _instantiator;
    const ISkillResolver& _skillResolver;
    const IConfigManager& _configManager;
    ICommandHandler& _commandHandler;
    const CabinetChecker& _cabinetChecker;
    const OffersService& _offersService;
    const StaffContainer& _staff;
    // At most one of the two is active after a refresh.
    Handle<SceneObject> _availableDirectorPanel, _currentDirectorPanel;
    Handle<UIPortrait> _availableDirectorPortrait, _currentDirectorPortrait;
    Handle<UIButtonUniversalOffer> _buttonOffer;
    // Takes the place of _buttonOffer when the candidate is already hired.
    Handle<UISimpleButton> _assignButton;
    Handle<UIPriceObject> _offlineMoneyCount;
    // The first two are filled together, to compare the candidate with the director at work; the
    // third is filled only when there is no candidate.
    Handle<UITimer> _availableDirectorOfflineTimer, _currentDirectorOfflineTimer, _currentDirectorMaxOfflineTimer;
    // Kept because the refresh after an appointment needs it again for the money.
    std::chrono::milliseconds _currentOfflineTimeSpan{0};
};

} // namespace wardwell
