/*
 * Turns the control's click signal into Click, and fills the caption or icon of the buttons built
 * on that. An icon button also counts down while it is updated, and calls its callback once when
 * the time runs out.
 */
#include "ui/elements/buttons/simple_buttons.h"

#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void UISimpleButton::Awake() {
    _clicked = Control().Clicked.Subscribe([this] { Click(); });
}

void UIButtonText::Read(FieldReader& read) {
    UISimpleButton::Read(read("caption", _caption));
}

void UIButtonText::SetContent(std::string_view caption, std::function<void()> onClick) {
    _caption->SetText(caption);
    OnClick = std::move(onClick);
}

void UIButtonIcon::Read(FieldReader& read) {
    UISimpleButton::Read(read("icon", _icon));
}

void UIButtonIcon::SetIcon(const Sprite* sprite) {
    _icon->SetSprite(sprite);
}

void UIButtonIcon::SetLifetime(int seconds, std::function<void()> ignoreButtonCallback) {
    _secondsLeft = static_cast<float>(seconds > 0 ? seconds : DefaultLifetimeSeconds);
    _onIgnored = std::move(ignoreButtonCallback);
}

// Not a routine, which would end for good as soon as the HUD hides.
void UIButtonIcon::Update() {
    _secondsLeft -= Time().Delta;
    // The exchange empties the member before the call, so the callback runs once, and it may call
    // SetLifetime itself without the new callback being wiped afterwards.
    if (_secondsLeft <= 0 && _onIgnored) std::exchange(_onIgnored, nullptr)();
}

} // namespace wardwell
