#pragma once

#include <string_view>

#include "engine/templates/template_library.h"
#include "ui/framework/window_base.h"

namespace wardwell {

class IAnalyticsService;
class ICommandHandler;
class IConfigManager;
class ISceneObjectInstantiator;
class OffersService;
class UISimpleButton;
struct ShopOfferConfig;

/// Sells directors, packs of hard currency, and minutes of income.
class UIWindowShop final : public UIWindowBase {
public:
    UIWindowShop(ISceneObjectInstantiator& instantiator, const IConfigManager& configManager,
                 ICommandHandler& commandHandler, IAnalyticsService& analytics, OffersService& offers)
        : _instantiator(instantiator),
          _configManager(configManager),
          _commandHandler(commandHandler),
          _analytics(analytics),
          _offers(offers) {}

    void Read(FieldReader& read) override;
    void SetContent();
    void RefreshContent();

private:
    /// Where the cards of one kind of pack go, and what they are made from.
    struct Shelf {
        Handle<SceneObject> Content;
        TemplateRef Card = nullptr;

        void Read(FieldReader& read);
    };

    void OnDestroy() override;
    void ClearLists();
    void AddDirectorCard(const ShopOfferConfig& offer);
    void AddGoldCard(const ShopOfferConfig& offer);
    void AddSoftTimeCard(const ShopOfferConfig& offer);
    template <class Card>
    Card& AddCard(const Shelf& shelf);

    ISceneObjectInstantiator& _instantiator;
    const IConfigManager& _configManager;
    ICommandHandler& _commandHandler;
    IAnalyticsService& _analytics;
    OffersService& _offers;
    Handle<UISimpleButton> _backButton;
    /// The directors' cards with their header.
    Handle<SceneObject> _directorBlock;
    Shelf _directors, _smallGold, _largeGold, _smallSoftTime, _largeSoftTime;
};

} // namespace wardwell
