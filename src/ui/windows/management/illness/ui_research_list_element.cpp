/*
 * Shows the level of the research cabinet and the illness that its next tier brings. SetContent
 * hands the cabinet to the base panel to follow, and Show writes the labels from it. When the
 * cabinet is replaced, the card moves on to the successor by the same SetContent.
 */
#include "ui/windows/management/illness/ui_research_list_element.h"

#include "app/services/localization/text_localization.h"
#include "config/units/illness_configs.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "ui/elements/display/captioned_pictures.h"

namespace wardwell {
namespace {

// Null when there is no next cabinet, when that cabinet unlocks no illness, or when its unlock
// entry refers to none. Show treats the three alike.
const IllnessConfig* IllnessUnlockedAfter(const CabinetConfig& research) {
    const auto* next = research.NextCabinetIdRef();
    const auto* unlock = next ? next->GetFirstComponent<CabinetComponentIllnessUnlockConfig>() : nullptr;
    return unlock ? unlock->IllnessIdRef() : nullptr;
}

} // namespace

void UIResearchListElement::Read(FieldReader& read) {
    CabinetLevelPanel::Read(read);
    read("cabinetCurrentLevel", _cabinetCurrentLevel)("cabinetMaxLevel", _cabinetMaxLevel);
    read("illnessIconPanel", _illnessIconPanel)("illnessIcon", _illnessIcon)("illnessNameText", _illnessNameText);
}

void UIResearchListElement::SetContent(std::shared_ptr<CabinetEntity> entity) {
    if (!entity) throw ArgumentNullError("UIResearchListElement entity should not be set to null!");
    Follow(std::move(entity));
}

void UIResearchListElement::Show(bool capped) {
    // AbsoluteLevel is paired with the plain MaxLevel. The reputation panel pairs Level with
    // MaxLevel less MinLevel, and the two scales must not be mixed.
    _cabinetCurrentLevel->SetParams({Cabinet().AbsoluteLevel()});
    _cabinetMaxLevel->SetText(std::to_string(Cabinet().Config().MaxLevel));

    const auto* illness = capped ? nullptr : IllnessUnlockedAfter(Cabinet().Config());
    _illnessIconPanel->SetActive(illness != nullptr);
    _illnessNameText->Object().SetActive(illness != nullptr);
    // The icon panel and the name are already hidden here, so their old content may stay.
    if (!illness) return;
    _illnessNameText->SetText("+ " + illness->Title());
    _illnessIcon->SetContent(illness->IconIdRef());
}

void UIResearchListElement::OnReplaced(const NotificationRoomReplaced& replaced) {
    // Replacements of other rooms are ignored. A null successor would make SetContent throw.
    if (replaced.OldInstanceId == Cabinet().InstanceId()) SetContent(SuccessorIn(replaced));
}

Routine UIResearchListElement::UpgradeAfterPause() {
    // The upgrade replaces this card, so its button is given time to answer the press.
    co_await Seconds{.3f};
    UpgradeLevel();
}

} // namespace wardwell
