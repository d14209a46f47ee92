#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace wardwell {

/// One thread that bakes models aside, oldest request first, so that the frames that need them do not wait.
class BakingThread {
public:
    BakingThread() = default;
    BakingThread(const BakingThread&) = delete;
    BakingThread& operator=(const BakingThread&) = delete;
    /// Drops what has not started, and waits for what has.
    ~BakingThread();

    /// The thread starts at the first request, so a game without graphics never has it.
    void Post(std::function<void()> work);
    /// Returns once everything posted so far is done.
    void Finish();

private:
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::function<void()>> _queue;
    bool _working = false;
    std::jthread _thread;
};

} // namespace wardwell
