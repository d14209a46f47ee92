#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace wardwell {

/// The root component of every window and popup.
class UIWindowBase : public Component {
public:
    Event<> OnClose;

    /// Runs `BeforeClose`, raises `OnClose` and destroys the window. A second call does nothing.
    void Close();
    virtual bool ClosesOnBackKey() const { return true; }

protected:
    virtual void BeforeClose() {}

private:
    bool _closing = false;
};

} // namespace wardwell
