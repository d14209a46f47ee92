/*
 * Adds an on state to a button and keeps a group to one toggle that is on. SetOn updates the mark,
 * then turns the others off, and raises Changed last, when the group has settled.
 */
#include "engine/controls/toggle.h"

#include "engine/templates/template_fields.h"

namespace wardwell {

void Toggle::Read(FieldReader& read) {
    Button::Read(read);
    read("on", _on)("mark", _mark);
    // The state from the template is shown without raising Changed or touching a group.
    ShowMark();
}

void Toggle::SetOn(bool on) {
    // Besides sparing listeners, this ends the round through the group: members that are already
    // off return here.
    if (std::exchange(_on, on) == on) return;
    ShowMark();
    TurnOthersOff();
    Changed.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) std::erase(_group->_members, this);
    _group = group;
    if (_group) _group->_members.emplace_back(this);
    TurnOthersOff();
}

void Toggle::OnPointerClick(const Pointer& pointer) {
    if (Interactable()) SetOn(_group || !_on);
    Button::OnPointerClick(pointer);
}

void Toggle::ShowMark() const {
    if (_mark) _mark->SetActive(_on);
}

void Toggle::TurnOthersOff() const {
    if (!_on || !_group) return;
    // A listener may change the group.
    for (const auto& member : std::vector(_group->_members))
        if (member && member != this) member->SetOn(false);
}

} // namespace wardwell
