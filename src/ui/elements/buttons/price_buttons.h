#pragma once

#include "ui/elements/buttons/hold_pulse_button.h"
#include "ui/elements/buttons/simple_buttons.h"

namespace wardwell {

class UIPriceObject;
class UITextLocalizationCustom;

/// A button that shows a caption and a price.
class UIButtonPrice final : public UISimpleButton {
public:
    using UISimpleButton::UISimpleButton;

    void Read(FieldReader& read) override;
    /// An empty key leaves the caption as it is.
    void SetContent(std::function<void()> onClick, const Sprite* priceIcon, std::string_view priceAmount,
                    std::string_view captionLocKey = {});
    void SetContent(std::function<void()> onClick, std::string_view priceAmount, std::string_view captionLocKey = {});
    /// A price that is not ready gives way to a spinner.
    void SetPriceReady(bool ready);

private:
    void Awake() override;

    Handle<UITextLocalizationCustom> _caption;
    Handle<UIPriceObject> _priceObject;
    Handle<SceneObject> _loadingBlip, _priceContent;
};

/// A price button that repeats while it is held.
class UIButtonPriceHold final : public UIHoldPulseButton {
public:
    using UIHoldPulseButton::UIHoldPulseButton;

    void Read(FieldReader& read) override;
    void SetContent(std::function<void()> onClick, const Sprite* priceIcon, std::string_view priceAmount);
    void SetContent(std::function<void()> onClick, std::string_view priceAmount);
    void SetContent(std::function<void()> onClick) { OnClick = std::move(onClick); }
    void SetContent(std::string_view priceAmount);

private:
    void Awake() override;

    Handle<UITextLocalizationCustom> _caption;
    Handle<UIPriceObject> _priceObject;
};

} // namespace wardwell
