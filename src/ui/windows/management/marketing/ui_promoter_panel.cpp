/*
 * Builds one card for each shop slot of the promo category and keeps a single card active.
 * `SetContent` makes the cards, wires the arrows and picks the first card; both arrows then go
 * through `ShowCard`, which stores the index that the next step starts from.
 */
#include "ui/windows/management/marketing/ui_promoter_panel.h"

#include "base/format.h"
#include "config/constants/constant_config.h"
#include "config/economy/shop_configs.h"
#include "config/i_config_manager.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "ui/windows/management/marketing/ui_promoter_element.h"

namespace wardwell {

void UIPromoterPanel::Read(FieldReader& read) {
    read("elementTemplate", _elementTemplate)("elementsGroupContent", _elementsGroupContent);
    read("switchPromoterPrevious", _switchPromoterPrevious)("switchPromoterNext", _switchPromoterNext);
    read("positionText", _positionText);
}

void UIPromoterPanel::SetContent() {
    _elementsGroupContent->DestroyChildren();
    const auto* category = _configManager.Constant().PromoCategoryIdRef();
    Object().SetActive(category && !category->ShopSlotsList().empty());
    // Leaving here also keeps `ShowCard` from taking a remainder by zero when there are no slots.
    if (!Object().ActiveSelf()) return;

    int first = 0;
    for (const auto* slot : category->ShopSlotsList()) {
        auto& card =
            _instantiator.InstantiateWithComponent<UIPromoterElement>(_elementTemplate, &*_elementsGroupContent);
        card.SetContent(*slot);
        // If several campaigns run, the last one in slot order wins.
        if (card.IsCampaignRunning()) first = card.Object().SiblingIndex();
    }
    _switchPromoterPrevious->OnClick = [this] { ShowCard(_shownIndex - 1); };
    _switchPromoterNext->OnClick = [this] { ShowCard(_shownIndex + 1); };
    ShowCard(first);
}

void UIPromoterPanel::ShowCard(int index) {
    const auto cards = _elementsGroupContent->ChildrenSnapshot();
    const auto count = static_cast<int>(cards.size());
    // Adding `count` keeps a step back from going negative: of 3 cards, -1 becomes 2 and 3 becomes
    // 0.
    _shownIndex = (index + count) % count;
    for (auto* card : cards) card->SetActive(card->SiblingIndex() == _shownIndex);
    _positionText->SetText(Format("{0}/{1}", _shownIndex + 1, count));
}

} // namespace wardwell
