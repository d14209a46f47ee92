/*
 * Makes the parts of the three-dimensional world available to the engine: one function binds their
 * services in the container, the other enters their component types in the registry under fixed
 * names.
 */
#include "engine/runtime/world_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_library.h"
#include "engine/models/model_library.h"
#include "engine/models/model_renderer.h"
#include "engine/particles/canvas_particles.h"
#include "engine/templates/component_registry.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "engine/world/world.h"
#include "engine/world/world_renderer.h"

namespace wardwell {

void BindWorld(Container& container) {
    container.BindEach<World, WorldRenderer, ModelLibrary, AnimatorLibrary, ParticleRandom>();
}

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<Animator>("Animator", "use");
    registry.Add<BoxCollider>("BoxCollider", "size");
    registry.Add<Camera>("Camera", "size");
    registry.Add<CanvasParticles>("CanvasParticles");
    // The registered name need not match the type: ModelRenderer goes by Model.
    registry.Add<ModelRenderer>("Model", "use");
    registry.Add<Particles>("Particles");
}

} // namespace wardwell
