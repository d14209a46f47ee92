/*
 * The base of the staff cards. A derived card calls SetCommonView with a config and options; the
 * base keeps the config for StaffConfig() and mirrors the skills in two lists.
 */
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/util/component_object_pool.h"
#include "engine/scene/component.h"
#include "engine/templates/template_library.h"
#include "ui/elements/ui_lib.h"

namespace wardwell {

class ISceneObjectInstantiator;
class Sprite;
class SpriteManager;
class TimeSpanShortener;
class UIPortrait;
class UISkillView;
class UITimer;
struct StaffConfig;

/// Adjusts a staff card.
struct UIStaffOption final : IUIOption {
    // Blanks the position on the portrait; the name stays.
    bool IsHideStuffPositionLabel = false;
};

/// What all staff cards show: the portrait, the name and the skills.
class AbstractUIStaff : public Component {
public:
    using Options = std::span<const IUIOption* const>;

    void Read(FieldReader& read) override;

    /// Where the tutorial's hand points.
    const Handle<SceneObject>& ChooseStaffHintRect() const { return _chooseStaffHintRect; }
    /// Null until the card is filled.
    const wardwell::StaffConfig* StaffConfig() const { return _staffConfig; }

protected:
    AbstractUIStaff(ISceneObjectInstantiator& instantiator, const SpriteManager& spriteManager,
                    const TimeSpanShortener& timeSpanShortener)
        : _instantiator(instantiator), _spriteManager(spriteManager), _timeSpanShortener(timeSpanShortener) {}

    // Throws if the config names no resource for the portrait. The card keeps a pointer to the
    // config, which must therefore outlive it.
    void SetCommonView(const wardwell::StaffConfig& staffConfig, Options options);

private:
    /// The skills as one state of the card lists them.
    struct SkillList {
        Handle<SceneObject> BonusObject, NoBonusObject, Content;
        TemplateRef EffectTemplate = nullptr;
        // Empty until the first Clear, because the pool's factory needs the template and the
        // parent that Read supplies. The factory captures this list, so a list must not be copied
        // or moved once the pool exists.
        std::optional<ComponentObjectPool<UISkillView>> Pool;

        void Read(FieldReader& read);
        // Returns all views to the pool and shows either BonusObject or NoBonusObject, never both.
        void Clear(ISceneObjectInstantiator& instantiator, bool hasSkills);
    };

    void ShowSkills(const wardwell::StaffConfig& staffConfig);
    void AddSkill(const Sprite* icon, std::string_view text);

    ISceneObjectInstantiator& _instantiator;
    const SpriteManager& _spriteManager;
    const TimeSpanShortener& _timeSpanShortener;
    Handle<UIPortrait> _portrait;
    // _panelOfflineTimer may be null on cards without a timer; _offlineTimer is then left alone.
    Handle<SceneObject> _panelOfflineTimer, _chooseStaffHintRect;
    Handle<UITimer> _offlineTimer;
    // Both receive the same skills on each fill, so switching between the states needs no refill.
    SkillList _closed, _opened;
    const wardwell::StaffConfig* _staffConfig = nullptr;
};

} // namespace wardwell
