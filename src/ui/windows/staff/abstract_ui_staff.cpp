/*
 * Fills the part that staff cards share. SetCommonView checks and stores the config, sets the
 * portrait with its texts and calls ShowSkills, which writes each skill into two lists, one for
 * the closed and one for the opened card. Each list draws its views from a pool of its own. Clear
 * creates that pool, so it has to run before AddSkill.
 */
#include "ui/windows/staff/abstract_ui_staff.h"

#include <chrono>

#include "app/services/formatting/time_span_shortener.h"
#include "app/util/resource_manager.h"
#include "app/util/scene_object_instantiator.h"
#include "config/configs.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/display/captioned_pictures.h"
#include "ui/elements/display/time_displays.h"
#include "ui/windows/cabinet/optional_text.h"

namespace wardwell {

void AbstractUIStaff::SkillList::Read(FieldReader& read) {
    read("bonusObject", BonusObject)("noBonusObject", NoBonusObject)("content", Content);
    read("effectTemplate", EffectTemplate);
}

void AbstractUIStaff::SkillList::Clear(ISceneObjectInstantiator& instantiator, bool hasSkills) {
    // On first use, children already under Content are removed so that they do not stand among the
    // pooled views. Later calls reuse the pool. Its factory holds this list's address and the
    // instantiator by reference, so both must stay in place as long as the pool lives.
    if (!Pool) {
        Content->DestroyChildren();
        Pool.emplace([this, &instantiator]() -> UISkillView& {
            return instantiator.InstantiateWithComponent<UISkillView>(EffectTemplate, Content.Get());
        });
    }
    Pool->ReleaseAll();
    BonusObject->SetActive(hasSkills);
    NoBonusObject->SetActive(!hasSkills);
}

void AbstractUIStaff::Read(FieldReader& read) {
    read("portrait", _portrait)("chooseStaffHintRect", _chooseStaffHintRect);
    read("panelOfflineTimer", _panelOfflineTimer)("offlineTimer", _offlineTimer);
    read("closed", _closed)("opened", _opened);
}

void AbstractUIStaff::SetCommonView(const wardwell::StaffConfig& staffConfig, Options options) {
    // Checked before anything is stored, so a failed call leaves the previous config and view as
    // they were.
    if (staffConfig.ResourceId.empty())
        throw Error("Staff " + staffConfig.Key + " ResourceId is null! Staff should have a portrait to show!");
    _staffConfig = &staffConfig;

    const bool hidePosition = ProcessOptions<UIStaffOption>(options).IsHideStuffPositionLabel;
    _portrait->SetContent(_instantiator.Instantiate(staffConfig.ResourceIdRef(), &Object()),
                          TextOrEmpty(staffConfig.NameIdRef()),
                          hidePosition ? "" : TextOrEmpty(staffConfig.PositionIdRef()));
    ShowSkills(staffConfig);
}

void AbstractUIStaff::ShowSkills(const wardwell::StaffConfig& staffConfig) {
    const auto& skills = staffConfig.Skills();
    for (auto* list : {&_closed, &_opened}) list->Clear(_instantiator, !skills.empty());
    // Hidden first, so a card filled again for staff without an offline skill does not keep the
    // earlier timer. The panel is optional.
    if (_panelOfflineTimer) _panelOfflineTimer->SetActive(false);

    // Boosts show their description, offline skills a shortened duration; a skill of another type
    // adds no entry.
    for (const IConfig* skill : skills) {
        if (const auto* boost = dynamic_cast<const StaffBoostSkillConfig*>(skill)) {
            AddSkill(_spriteManager.GetSprite(boost->IconIdRef()), TextOrEmpty(boost->DescriptionIdRef()));
        } else if (const auto* offline = dynamic_cast<const StaffBoostOfflineTimeConfig*>(skill)) {
            // Value counts milliseconds: 7200000 is two hours.
            const std::chrono::milliseconds time(offline->Value);
            AddSkill(_spriteManager.GetSprite(offline->IconIdRef()), _timeSpanShortener.Shorten(time));
            // The list entry has already been added; only the separate timer is skipped on cards
            // without the panel. With several offline skills, the last one sets the timer.
            if (!_panelOfflineTimer) continue;
            _panelOfflineTimer->SetActive(true);
            _offlineTimer->SetContent(time);
        }
    }
}

// Each list needs a view of its own, because one scene object cannot stand under two parents.
void AbstractUIStaff::AddSkill(const Sprite* icon, std::string_view text) {
    for (auto* list : {&_closed, &_opened}) {
        auto& view = list->Pool->Get();
        view.Object().SetParent(list->Content.Get());
        view.SetContent(icon, text);
    }
}

} // namespace wardwell
