/*
 * Turns the state that the unit service hands over into looks, motion, sound and effects. Walking
 * and illness arrive in each frame, so their setters compare with the stored value and act on
 * changes; SetIsWalkingForce skips that comparison. Init and Release bracket each use of a pooled
 * view, and Release clears illness, effects and widgets so that the next unit does not inherit
 * them.
 */
#include "world/views/units/unit_view.h"

#include "app/util/scene_object_instantiator.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "config/units/illness_configs.h"
#include "config/units/unit_configs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/templates/template_fields.h"
#include "world/audio/audio_manager.h"
#include "world/vfx/base_vfx_view.h"
#include "world/views/appearance/cosmetic_random.h"
#include "world/views/appearance/random_appearance.h"
#include "world/views/units/unit_triggers.h"

namespace wardwell {
namespace {

constexpr int IdleActionCount = 13;
constexpr float SecondsBetweenIdleActions = 5;

} // namespace

void UnitView::Read(FieldReader& read) {
    _randomAppearance = Object().Get<RandomAppearance>();
    read("animator", _animator)("appearance", _appearance)("randomAppearance", _randomAppearance);
    read("visualObject", _visualObject)("audioSource", _audioSource);
    read("illnessWidgetTrigger", _illnessWidgetTrigger)("offerVipTrigger", _offerVipTrigger);
}

void UnitView::Awake() {
    if (_illnessWidgetTrigger) _illnessWidgetTrigger->InitWithView(*this);
    _animation.Begin({&_animator, 1});
}

void UnitView::Update() {
    _animation.Step({&_animator, 1});
}

void UnitView::Init() {
    if (_randomAppearance) _randomAppearance->ApplyAppearanceSet(_illnessId);
    // Does nothing for a new view, which starts visible; a reused one was hidden by Release.
    SetVisible(true, false);
    _animation.Begin({&_animator, 1});
}

void UnitView::Release() {
    StopAllRoutines();
    for (auto* effect : {&_illnessVfxView, &_cureVfxView, &_curseVfxView}) StopEffect(*effect);
    // Cleared directly, as SetIllnessId would play the cure. This must precede the trigger's
    // Update, which then finds the unit healthy and destroys its widgets.
    _illnessId.clear();
    if (_illnessWidgetTrigger) _illnessWidgetTrigger->Update();
    SetVisible(false, false);
}

void UnitView::SetVisible(bool value, bool force) {
    if (!force && value == _isVisible) return;
    _isVisible = value;
    _visualObject->SetActive(value);
    // Sends the walking state to the animator again, although it has not changed.
    if (value) SetIsWalkingForce(_isWalking);
}

void UnitView::SetIsWalking(bool value) {
    if (value != _isWalking) SetIsWalkingForce(value);
}

void UnitView::SetIsWalkingForce(bool value) {
    // True for a change from walking to standing: exchange stores the new flag and returns the old
    // one, so true to false counts and false to false does not.
    const bool cameToAStop = std::exchange(_isWalking, value) && !value;
    if (!_animator) return;
    _animator->SetFloat(SpeedParameter, value ? 1 : 0);
    _idleActionsRoutine.Stop();
    if (cameToAStop && _animator->HasParameter(IdleAnimationTypeParameter) &&
        _animator->HasParameter(DoIdleActionParameter))
        _idleActionsRoutine = StartRoutine(PlayIdleActions());
}

Routine UnitView::PlayIdleActions() {
    // Runs until SetIsWalkingForce or Release stops the routine; the wait gives control back
    // between actions.
    for (;;) {
        _animator->SetInteger(IdleAnimationTypeParameter, _random.Source.Integer(0, IdleActionCount));
        _animator->SetTrigger(DoIdleActionParameter);
        co_await Seconds{SecondsBetweenIdleActions};
    }
}

void UnitView::SetIllnessId(std::string_view illnessId) {
    // The service passes the id in each frame, and going on would restart the effects.
    if (illnessId == _illnessId) return;
    const auto& illnesses = _configManager.IllnessTable();
    if (illnessId.empty()) {
        StopEffect(_illnessVfxView);
        ReplaceEffect(_cureVfxView, illnesses.At(_illnessId).UnitCureVFXResourceIdRef());
        if (_appearance) _appearance->ShowNextParts();
    } else {
        const IllnessConfig& illness = illnesses.At(illnessId);
        ReplaceEffect(_illnessVfxView, illness.UnitIllnessVFXResourceIdRef());
        if (_randomAppearance) _randomAppearance->ApplyAppearanceSet(illness.IllnessAppearanceSet);
    }
    // Comes last, since the cure above is looked up by the old id.
    _illnessId = illnessId;
}

void UnitView::ReplaceEffect(Handle<BaseVFXView>& effect, const ResourceConfig* resource) {
    // Overwriting the handle first would lose track of an effect that is still running.
    StopEffect(effect);
    effect = _instantiator.InstantiateWithComponent<BaseVFXView>(resource, &Object());
}

void UnitView::PlayCurseVfx() {
    ReplaceEffect(_curseVfxView, _configManager.Constant().UnitCurseVfxResourceIdRef());
}

void UnitView::PlaySoundFX(std::string_view key) {
    if (_audioSource) _audioManager.PlaySound(key, *_audioSource);
}

void UnitView::PlayAnimatorState(std::string_view state) {
    if (_animator) _animator->Play(state);
}

void UnitView::SetIllnessWidgetVisibilityForce(bool visible) {
    if (_illnessWidgetTrigger) _illnessWidgetTrigger->ForceWidgetOpen(visible);
}

void UnitView::SetOfferVipId(const UnitTypeOpenOfferConfig& config) {
    if (_offerVipTrigger) _offerVipTrigger->InitWithOfferId(config.OfferId);
}

} // namespace wardwell
