#pragma once

#include "ui/elements/tutorial_hand.h"

namespace wardwell {

struct LocationConfig;

/// Points at the button that moves the hospital to one location.
class MoveToLocationHintView : public TutorialHand {
public:
    using TutorialHand::TutorialHand;

    void SetContent(const LocationConfig& locationConfig);

protected:
    Handle<SceneObject> _button;

private:
    bool Concerns(const IConfig& hint) const override;
    Targets TargetsOf(const IConfig&) const override { return {_button}; }

    const LocationConfig* _locationConfig = nullptr;
};

/// The hint of a card in the location window.
class UILocationElementHint final : public MoveToLocationHintView {
public:
    using MoveToLocationHintView::MoveToLocationHintView;
    void Read(FieldReader& read) override;
};

/// The hint of a moving card, in the management window and the moving popup.
class UIPanelMovingToListElementHint final : public MoveToLocationHintView {
public:
    using MoveToLocationHintView::MoveToLocationHintView;
    void Read(FieldReader& read) override;
};

} // namespace wardwell
