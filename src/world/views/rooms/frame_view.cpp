/*
 * Hangs a progress timer on a building site and feeds it the total duration and the time left.
 */
#include "world/views/rooms/frame_view.h"

#include "app/util/scene_object_instantiator.h"
#include "config/constants/constant_config.h"
#include "config/i_config_manager.h"
#include "model/clock/clock.h"
#include "world/views/rooms/progress_timer.h"

namespace wardwell {

void FrameView::InitWithEntity(FrameEntity&) {
    _timer = &_instantiator.InstantiateWithComponent<IProgressTimer>(
        _configManager.Constant().DefaultBuildTimerResourceRef(), &Object());
    Update();
}

void FrameView::Update() {
    // The timer is made on binding, so this test also keeps an unbound view from using a null
    // Entity.
    if (_timer)
        _timer->SetContent(Entity()->BuildingDuration(),
                           std::chrono::milliseconds(Entity()->NextTickAt() - _clock.NowTicks()));
}

} // namespace wardwell
