#pragma once

#include "app/util/scene_object_instantiator.h"
#include "config/scripts/effect_configs.h"
#include "model/effects/effect_container.h"
#include "world/vfx/base_vfx_view.h"

namespace wardwell {

/// The first component of a kind that `matches`, among those of the player's active effects; null when there is none.
template <class Vfx, class Matches>
const Vfx* FindBoostVfx(const EffectContainer& effects, const Matches& matches) {
    for (const auto& effect : effects.Effects())
        for (const IConfig* component : effect->Config().Components())
            if (const auto* vfx = dynamic_cast<const Vfx*>(component); vfx && matches(*vfx)) return vfx;
    return nullptr;
}

/// A boost that ends dies out softly; one that gives way to another goes at once.
template <class Vfx>
void ShowBoostVfx(Handle<BaseVFXView>& shown, const Vfx* vfx, ISceneObjectInstantiator& instantiator,
                  SceneObject& parent) {
    StopEffect(shown, !vfx);
    if (vfx) shown = instantiator.InstantiateWithComponent<BaseVFXView>(vfx->VfxResourceRef(), &parent);
}

} // namespace wardwell
