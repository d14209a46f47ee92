/*
 * Holds the running cameras in drawing order, so a search from the front finds the earliest drawn,
 * and picks colliders with a ray from the main camera.
 */
#include "engine/world/world.h"

#include <algorithm>

#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "platform/display.h"

namespace wardwell {

Vec2 World::ScreenSize() const {
    const PixelSize size = _display.Size();
    return Vec2(size.Width, size.Height);
}

Camera* World::MainCamera() const {
    const auto found = std::ranges::find_if_not(_cameras, &Camera::IsPreview);
    return found == _cameras.end() ? nullptr : *found;
}

Camera* World::FindCamera(std::string_view objectName) const {
    for (Camera* camera : _cameras)
        if (camera->Object().Name() == objectName) return camera;
    return nullptr;
}

BoxCollider* World::Pick(const Vec2& screenPoint) const {
    const Camera* camera = MainCamera();
    if (!camera || !camera->Picks()) return nullptr;

    const Ray ray = camera->ScreenRay(screenPoint);
    BoxCollider* best = nullptr;
    std::pair<int, float> bestRank;
    for (BoxCollider* collider : _colliders) {
        const auto distance = camera->Sees(collider->Object()) ? collider->Hit(ray) : std::nullopt;
        if (!distance) continue;
        // Priority outranks nearness: priority 1 at distance 9 gives (1, -9), which beats (0, -2).
        const std::pair rank(collider->Priority(), -*distance);
        // An equal rank does not replace the best, so the collider added first wins.
        if (!best || rank > bestRank) std::tie(best, bestRank) = std::pair(collider, rank);
    }
    return best;
}

void World::Add(Camera& camera) {
    // Goes after cameras of equal order: adding 0 to 0, 0, 1 puts it third. The list is not sorted
    // again if an order changes later.
    _cameras.insert(std::ranges::upper_bound(_cameras, camera.Order(), {}, &Camera::Order), &camera);
}

} // namespace wardwell
