/*
 * Declares the figure that shows one unit and can be reused for another. Template fields fill the
 * handles, Awake links the illness trigger, and Init readies the view each time it leaves its
 * pool. The owner then pushes state in through the setters, and Update steps the animation. The
 * trigger and its widgets read the illness back from here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "world/views/clocked_animation.h"

namespace wardwell {

class Animator;
class AppearanceHolder;
class AudioManager;
class AudioSource;
class BaseVFXView;
class IConfigManager;
class ISceneObjectInstantiator;
class RandomAppearance;
class UnitIllnessWidgetTrigger;
class UnitOfferVipTrigger;
struct CosmeticRandom;
struct ResourceConfig;
struct UnitTypeOpenOfferConfig;

/// A person or a vehicle in the world: its look, its animation and the effects of its illness.
class UnitView final : public Component {
public:
    // These names must match the parameters of the animator; idle actions are skipped if either of
    // theirs is absent.
    static constexpr std::string_view SpeedParameter = "Speed";
    static constexpr std::string_view IdleAnimationTypeParameter = "IdleAnimationType";
    static constexpr std::string_view DoIdleActionParameter = "DoIdleAction";

    UnitView(ISceneObjectInstantiator& instantiator, const IConfigManager& configManager, AudioManager& audioManager,
             const IClock& clock, CosmeticRandom& random)
        : _instantiator(instantiator),
          _configManager(configManager),
          _audioManager(audioManager),
          _random(random),
          _animation(clock) {}
    void Read(FieldReader& read) override;

    /// Readies a view that was taken from its pool, and clears one that is to go back.
    void Init();
    // Call it before the view goes back to its pool; it also hides the figure.
    void Release();

    bool IsVisible() const { return _isVisible; }
    // Without force, an unchanged value is ignored; with it, the value is applied to the scene
    // object again.
    void SetVisible(bool value, bool force);
    bool IsWalking() const { return _isWalking; }
    void SetIsWalking(bool value);
    void SetIsWalkingForce(bool value);

    /// Empty for a healthy unit.
    const std::string& IllnessId() const { return _illnessId; }
    /// Going from an illness to none shows the cure.
    void SetIllnessId(std::string_view illnessId);
    /// Either may be null.
    BaseVFXView* IllnessVfxView() const { return _illnessVfxView.Get(); }
    AppearanceHolder* Appearance() const { return _appearance.Get(); }

    void PlayCurseVfx();
    void PlaySoundFX(std::string_view key);
    void PlayAnimatorState(std::string_view state);
    void SetIllnessWidgetVisibilityForce(bool visible);
    // Has no effect when the view has no offer trigger.
    void SetOfferVipId(const UnitTypeOpenOfferConfig& config);

private:
    void Awake() override;
    void Update() override;
    Routine PlayIdleActions();
    void ReplaceEffect(Handle<BaseVFXView>& effect, const ResourceConfig* resource);

    ISceneObjectInstantiator& _instantiator;
    const IConfigManager& _configManager;
    AudioManager& _audioManager;
    CosmeticRandom& _random;
    ClockedAnimation _animation;

    Handle<Animator> _animator;
    Handle<AppearanceHolder> _appearance;
    Handle<RandomAppearance> _randomAppearance;
    Handle<SceneObject> _visualObject;
    Handle<AudioSource> _audioSource;
    Handle<UnitIllnessWidgetTrigger> _illnessWidgetTrigger;
    Handle<UnitOfferVipTrigger> _offerVipTrigger;

    // Holds the previous illness until SetIllnessId has shown the change.
    std::string _illnessId;
    // Follows the active state of the visual object, as last set by SetVisible.
    bool _isVisible = true;
    bool _isWalking = false;
    Handle<BaseVFXView> _illnessVfxView;
    Handle<BaseVFXView> _cureVfxView;
    Handle<BaseVFXView> _curseVfxView;
    // Kept so that a new walking state can stop the idle loop, which has no end of its own.
    RoutineHandle _idleActionsRoutine;
};

} // namespace wardwell
