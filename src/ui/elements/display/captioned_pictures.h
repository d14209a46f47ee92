#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace wardwell {

class Label;
class Picture;
class Sprite;
class SpriteManager;
class UISimpleButton;
struct ResourceConfig;

/// A person's picture, with a name and a position once they are given.
class UIPortrait final : public Component {
public:
    void Read(FieldReader& read) override;
    /// Takes the object in place of the last. An empty name leaves that caption as it is.
    void SetContent(SceneObject& portraitObject, std::string_view nameCaption, std::string_view staffPositionCaption);

private:
    Handle<SceneObject> _place;
    Handle<Label> _nameCaption, _staffPositionCaption;
};

/// A picture that a resource row can fill.
class IconElement final : public Component {
public:
    explicit IconElement(const SpriteManager& spriteManager) : _spriteManager(spriteManager) {}

    void Read(FieldReader& read) override;
    void SetContent(const Sprite* sprite);
    void SetContent(const ResourceConfig* resource);

private:
    const SpriteManager& _spriteManager;
    Handle<Picture> _image;
};

/// Marks an object as the icon of a bonus.
class UIBonusIcon final : public Component {};

/// A skill's icon, and its text where the template has room for it.
class UISkillView final : public Component {
public:
    void Read(FieldReader& read) override;
    void SetContent(const Sprite* sprite, std::string_view text);

private:
    Handle<Picture> _image;
    Handle<Label> _text;
};

/// The top of a window: its title, a description and the button that leaves it.
class UIHeaderBlock final : public Component {
public:
    void Read(FieldReader& read) override;
    /// An empty text leaves the template's.
    void SetContent(std::function<void()> backButtonHandler, std::string_view title, std::string_view description);

private:
    Handle<UISimpleButton> _backButton;
    Handle<Label> _title, _description;
};

} // namespace wardwell
