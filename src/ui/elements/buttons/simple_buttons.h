#pragma once

#include <string_view>

#include "ui/elements/buttons/button_base.h"

namespace wardwell {

class Label;
class Picture;
class Sprite;

/// Acts once for each tap.
class UISimpleButton : public UIButtonBase {
public:
    using UIButtonBase::UIButtonBase;

protected:
    void Awake() override;

private:
    Subscription _clicked;
};

/// A button with a "caption".
class UIButtonText : public UISimpleButton {
public:
    using UISimpleButton::UISimpleButton;

    void Read(FieldReader& read) override;
    void SetContent(std::string_view caption, std::function<void()> onClick);
    void SetContent(std::function<void()> onClick) { OnClick = std::move(onClick); }

private:
    Handle<Label> _caption;
};

/// A button with an "icon", which may wait only so long for its tap.
class UIButtonIcon final : public UISimpleButton {
public:
    static constexpr int DefaultLifetimeSeconds = 30;

    using UISimpleButton::UISimpleButton;

    void Read(FieldReader& read) override;
    void SetIcon(const Sprite* sprite);
    /// Only time in which the button is on the screen counts. 0 or less is the default lifetime.
    void SetLifetime(int seconds, std::function<void()> ignoreButtonCallback);

private:
    void Update() override;

    Handle<Picture> _icon;
    float _secondsLeft = 0;
    std::function<void()> _onIgnored;
};

} // namespace wardwell
