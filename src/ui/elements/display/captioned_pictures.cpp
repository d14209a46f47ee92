/*
 * Puts pictures and texts into the parts that a template names, for portraits, resource icons,
 * skills and window headers. Most captions go through one helper that accepts an absent label and
 * hides an empty one. Callers that want to keep the present text skip the helper when the new text
 * is empty.
 */
#include "ui/elements/display/captioned_pictures.h"

#include "app/util/resource_manager.h"
#include "engine/canvas/label.h"
#include "engine/canvas/picture.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/simple_buttons.h"

namespace wardwell {
namespace {

void ShowCaption(const Handle<Label>& caption, std::string_view text) {
    if (!caption) return;
    caption->SetText(text);
    caption->Object().SetActive(!text.empty());
}

} // namespace

void UIPortrait::Read(FieldReader& read) {
    read("place", _place)("nameCaption", _nameCaption)("staffPositionCaption", _staffPositionCaption);
    // Here rather than on waking, since a hidden card is filled before it wakes.
    for (const auto& caption : {_nameCaption, _staffPositionCaption})
        if (caption) caption->Object().SetActive(false);
}

void UIPortrait::SetContent(SceneObject& portraitObject, std::string_view nameCaption,
                            std::string_view staffPositionCaption) {
    // Walks a snapshot, since destroying a child may change the list of children. The given object
    // is spared, so showing the portrait that is already there does not destroy it.
    for (SceneObject* child : _place->ChildrenSnapshot())
        if (child != &portraitObject) child->Destroy();
    portraitObject.SetParent(_place.Get());
    // Set after the parent, as position and scale are relative to it: the portrait lands on the
    // origin of its place at scale 1.
    portraitObject.SetLocalPosition(Vec3(0));
    portraitObject.SetLocalScale(Vec3(1));
    if (!nameCaption.empty()) ShowCaption(_nameCaption, nameCaption);
    // Unlike the name, an empty position is passed on and hides its caption, so the last person's
    // position does not linger.
    ShowCaption(_staffPositionCaption, staffPositionCaption);
}

void IconElement::Read(FieldReader& read) {
    read("image", _image);
}

void IconElement::SetContent(const Sprite* sprite) {
    _image->SetSprite(sprite);
}

void IconElement::SetContent(const ResourceConfig* resource) {
    SetContent(_spriteManager.GetSprite(resource));
}

void UISkillView::Read(FieldReader& read) {
    read("image", _image)("text", _text);
}

void UISkillView::SetContent(const Sprite* sprite, std::string_view text) {
    _image->SetSprite(sprite);
    if (_text) _text->SetText(text);
}

void UIHeaderBlock::Read(FieldReader& read) {
    read("backButton", _backButton)("title", _title)("description", _description);
}

void UIHeaderBlock::SetContent(std::function<void()> backButtonHandler, std::string_view title,
                               std::string_view description) {
    if (!title.empty()) ShowCaption(_title, title);
    if (!description.empty()) ShowCaption(_description, description);
    // Replaced on every call, so an empty handler clears the one before.
    _backButton->OnClick = std::move(backButtonHandler);
}

} // namespace wardwell
