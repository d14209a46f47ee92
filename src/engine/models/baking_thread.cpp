/*
 * Runs posted work on one thread. Post, Finish and Run share the queue and the _working flag under
 * one mutex, and a single condition variable wakes both the worker and whoever waits in Finish.
 */
#include "engine/models/baking_thread.h"

#include <SDL.h>

namespace wardwell {

BakingThread::~BakingThread() {
    {
        const std::scoped_lock lock(_mutex);
        // Even after a stop request, the wait in Run returns true while work is queued, so the
        // queue has to be emptied first.
        _queue.clear();
    }
    if (_thread.joinable()) {
        _thread.request_stop();
        _thread.join();
    }
}

void BakingThread::Post(std::function<void()> work) {
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(work));
        if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    _changed.notify_all();
}

void BakingThread::Finish() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _queue.empty() && !_working; });
}

void BakingThread::Run(const std::stop_token& stop) {
    // Drawing needs the cores more, and a bake may well take a few frames.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_queue.empty(); })) {
        auto work = std::move(_queue.front());
        _queue.pop_front();
        // Set before unlocking: the queue may be empty already, and Finish must still wait.
        _working = true;
        lock.unlock();
        work();
        lock.lock();
        _working = false;
        _changed.notify_all();
    }
}

} // namespace wardwell
