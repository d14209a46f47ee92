/*
 * Declares the dialog window, which borrows the dialog service, the sprites and the texts, and
 * holds handles to the parts of its template. Read binds the handles, Start asks for a line, and
 * SetContent displays one.
 */
#pragma once

#include "ui/framework/window_base.h"

namespace wardwell {

class DialogService;
class ILocalizationResolver;
class Label;
class Picture;
class SpriteManager;
class UISimpleButton;
struct DialogReplicaConfig;

/// Shows a dialog one line at a time. A tap anywhere asks for the next.
class UIWindowDialog final : public UIWindowBase {
public:
    UIWindowDialog(DialogService& dialogService, const SpriteManager& spriteManager,
                   const ILocalizationResolver& localization)
        : _dialogService(dialogService), _spriteManager(spriteManager), _localization(localization) {}

    void Read(FieldReader& read) override;
    // Sets every part that varies by line, so nothing of an earlier line remains.
    void SetContent(const DialogReplicaConfig& config);

private:
    void Start() override;

    // These three are kept by reference and must outlive the window.
    DialogService& _dialogService;
    const SpriteManager& _spriteManager;
    const ILocalizationResolver& _localization;
    Handle<UISimpleButton> _fullscreenButton, _dialogButton;
    Handle<SceneObject> _fadeBackground, _downArrow;
    Handle<Picture> _characterImage;
    Handle<Label> _characterNameText, _replicaText;
};

} // namespace wardwell
