#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "base/container.h"
#include "base/json_fwd.h"
#include "support/base/log_recorder.h"
#include "support/engine/screen_driver.h"
#include "support/platform/test_platform.h"

namespace wardwell {

class Engine;
class FrameLoop;
class Main;

/// The whole app as a player starts it, on simulated time and a data folder of its own.
class TestGame {
public:
    /// Runs at every launch, when everything is bound and nothing has started.
    using Preparation = std::function<void(TestGame&)>;

    /// What was logged in all launches.
    LogRecorder Logged;

    /// Nothing runs until `Launch`.
    explicit TestGame(TestPlatformOptions options = {}, Preparation prepare = {});
    ~TestGame();

    /// Starts the app and runs its first frame.
    TestGame& Launch();
    /// Closes the app as a player would, which ends every reference into it. The platform is then that of the next
    /// launch, so its store can be read and changed.
    void Close(std::chrono::seconds timeAway = {});
    void Relaunch(std::chrono::seconds timeAway = {});

    TestPlatform& Outside() const { return *_platform; }
    Engine& GetEngine() const;
    Container& Services() const;
    /// Eyes and fingers for the current launch.
    ScreenDriver Screen() const { return {Outside(), GetEngine(), Services()}; }
    template <class T>
    T& Get() const {
        return Services().Resolve<T>();
    }
    /// The save document in the store.
    Json StoredGame() const;

    /// Ends the dialogs that are open or follow at once, which may be holding the clock.
    void SkipDialogs();
    void Frames(int count = 1);
    void Play(std::chrono::duration<double> time);
    /// Plays until the condition holds; false when it does not within the time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition,
                                 std::chrono::duration<double> limit = std::chrono::seconds(60));

private:
    TempFolder _folder;
    TestPlatformOptions _options;
    Preparation _prepare;
    std::unique_ptr<TestPlatform> _platform;
    std::unique_ptr<Main> _main;
    std::unique_ptr<FrameLoop> _loop;
};

} // namespace wardwell
