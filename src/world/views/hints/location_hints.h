#pragma once

#include "world/views/hints/hand_hint_view.h"

namespace wardwell {

struct LocationConfig;

/// Points at the button that moves the hospital to one location.
class MoveToLocationHintView : public HandHintView {
public:
    using HandHintView::HandHintView;

    void SetContent(const LocationConfig& locationConfig);
    const IConfig* ChooseHint() const override;

private:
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
