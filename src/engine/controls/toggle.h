#pragma once

#include <vector>

#include "engine/controls/button.h"

namespace wardwell {

class Toggle;

/// Lets only one of its toggles be on. A tap on the one that is on leaves it on.
class ToggleGroup final : public Component {
private:
    friend class Toggle;

    std::vector<Handle<Toggle>> _members;
};

/// A button that is on or off.
class Toggle final : public Button {
public:
    /// Raised for every change, by a tap or by code.
    Event<bool> Changed;

    void Read(FieldReader& read) override;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    /// Null leaves the group. Joining while on turns the others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const Pointer& pointer) override;

private:
    void ShowMark() const;
    void TurnOthersOff() const;

    bool _on = false;
    Handle<SceneObject> _mark;
    Handle<ToggleGroup> _group;
};

} // namespace wardwell
