/*
 * Runs an effect from its first play to the destruction of its object. Start launches one of two
 * routines, which waits for a timeout or for the particles to die; Stop cancels it and either lets
 * the particles run out or clears them. These paths meet in Despawn.
 */
#include "world/vfx/base_vfx_view.h"

#include "engine/particles/particles.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void ReadValue(const Json& json, LifecycleEndMode& mode, ReadContext&) {
    ReadName(json, mode, {"ParticleSystemEnd", "Timeout"});
}

void BaseVFXView::Read(FieldReader& read) {
    read("particleSystem", _particleSystem)("endMode", _endMode)("softStop", _softStop);
    read("lifeTimeoutSec", _lifeTimeoutSec);
}

void BaseVFXView::Start() {
    if (!_particleSystem) throw NullReferenceError("VFX View require reference to Particle System to work!");
    // Stop may have come before Start, and then the effect must not begin to play.
    if (_stopped) return;
    _particleSystem->Play();
    StartRoutine(_endMode == LifecycleEndMode::Timeout ? StopAfterTimeout() : DespawnWhenDead());
}

void BaseVFXView::Stop(bool soft) {
    _stopped = true;
    StopAllRoutines();
    // An inactive object gets the hard stop even when a soft one was asked for.
    if (soft && Object().ActiveInScene()) {
        _particleSystem->Stop();
        StartRoutine(DespawnWhenDead());
        return;
    }
    if (_particleSystem) _particleSystem->Clear();
    Despawn();
}

Routine BaseVFXView::StopAfterTimeout() {
    co_await Seconds{_lifeTimeoutSec};
    Stop(_softStop);
}

Routine BaseVFXView::DespawnWhenDead() {
    while (_particleSystem->IsAlive()) co_await EndOfFrame{};
    Despawn();
}

void BaseVFXView::Despawn() {
    OnEffectEnd.Invoke();
    OnEffectEnd.Clear();
    Object().Destroy();
}

void MoneyVFXView::Read(FieldReader& read) {
    BaseVFXView::Read(read);
    read("minParticles", _minParticles)("maxParticles", _maxParticles)("minMoney", _minMoney)("maxMoney", _maxMoney);
}

void StopEffect(Handle<BaseVFXView>& effect, bool soft) {
    // The caller's handle is emptied first, so a handler of OnEffectEnd that looks at it finds no
    // effect to stop again.
    if (const auto running = std::exchange(effect, nullptr)) running->Stop(soft);
}

} // namespace wardwell
