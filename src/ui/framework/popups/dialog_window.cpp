/*
 * Shows one line of a dialog and asks the dialog service for the next. Both buttons and Start call
 * SetNextReplica, and SetContent puts a given line into the view. The window doesn't choose lines
 * or count them; that is left to the service.
 */
#include "ui/framework/popups/dialog_window.h"

#include "app/services/localization/localization_manager.h"
#include "app/util/resource_manager.h"
#include "config/quests/dialog_configs.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/simple_buttons.h"
#include "world/services/dialog_service.h"

namespace wardwell {

void UIWindowDialog::Read(FieldReader& read) {
    read("fullscreenButton", _fullscreenButton)("dialogButton", _dialogButton);
    read("fadeBackground", _fadeBackground)("downArrow", _downArrow)("characterImage", _characterImage);
    read("characterNameText", _characterNameText)("replicaText", _replicaText);
}

void UIWindowDialog::Start() {
    _fullscreenButton->OnClick = _dialogButton->OnClick = [this] { _dialogService.SetNextReplica(); };
    // This request may end the dialog and the window with it, so IsDestroyed is asked before the
    // label is read.
    _dialogService.SetNextReplica();
    // The back key on the last line gets here with nothing left to say, and an empty bubble must not flash up.
    if (!IsDestroyed() && _replicaText->Text().empty()) Close();
}

void UIWindowDialog::SetContent(const DialogReplicaConfig& config) {
    // The speaker is checked ahead of the first change to the view, as both the picture and the
    // name come from it.
    const auto& character = Required(config.CharacterRef(), "The speaker of a dialog's line");
    _downArrow->SetActive(config.ShowDownArrow);
    _fadeBackground->SetActive(config.ShowBlackFade);
    _characterImage->SetSprite(_spriteManager.GetSprite(character.ResourceIdRef()));
    _characterNameText->SetText(_localization.GetText(character.NameLocalizationId));
    _replicaText->SetText(_localization.GetText(config.LocalizationId));
}

} // namespace wardwell
