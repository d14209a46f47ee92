/*
 * Adapts the platform's clock and device and the engine's scene to three interfaces of the model,
 * so that the model need not know either. Values are read anew at each call, and the per-frame
 * callback is passed on to a hook factory.
 */
#pragma once

#include "app/clock/update_frame_service.h"
#include "engine/scene/scene.h"
#include "model/clock/date_time_utils.h"
#include "model/services/frame_source.h"
#include "model/services/platform_identity.h"
#include "platform/device.h"
#include "platform/time_source.h"

namespace wardwell {

/// Answers from the platform and the engine what the headless game asks of the world around it.
class ModelSurroundings final : public IUtcClock, public IPlatformIdentity, public IFrameSource {
public:
    // Keeps references only, so all four objects must outlive this one.
    ModelSurroundings(const ITimeSource& time, const IHostDevice& device, const Scene& scene,
                      UpdateFrameService::IFactory& hookFactory)
        : _time(time), _device(device), _scene(scene), _hookFactory(hookFactory) {}

    UtcTime UtcNow() const override { return _time.UtcNow(); }

    PlatformKind Platform() const override {
        const auto& name = _device.Info().PlatformName;
        // The comparison is exact and case-sensitive: "ios" gives IPhone, while "iOS" or "windows"
        // gives Other.
        return name == "android" ? PlatformKind::Android : name == "ios" ? PlatformKind::IPhone : PlatformKind::Other;
    }

    std::int64_t FrameNumber() const override { return _scene.Time().Frame; }

    Subscription EveryFrame(std::string_view purpose, std::function<void()> update) override {
        const std::shared_ptr hook = _hookFactory.Create(std::move(update), purpose);
        // The lambda holds a share of the hook, which would otherwise lose its local owner on
        // return. Running it disposes of the hook.
        return Subscription([hook] { hook->Dispose(); });
    }

private:
    const ITimeSource& _time;
    const IHostDevice& _device;
    const Scene& _scene;
    UpdateFrameService::IFactory& _hookFactory;
};

} // namespace wardwell
