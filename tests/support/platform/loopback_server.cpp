/*
 * Runs an httplib server on its own thread and lets a test decide what each path answers. Serve
 * stores an answer, Handle logs each request and plays the answer back, and Requests returns the
 * log. The server's threads and the test share both maps, so every access to them holds the mutex.
 * The destructor first releases stalled requests, then stops the server and joins its thread.
 */
#include "support/platform/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace wardwell {

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        Asked[request.path].push_back({request.method,
                                       request.target,
                                       {request.headers.begin(), request.headers.end()},
                                       {request.params.begin(), request.params.end()},
                                       request.body});
        // The answer is copied, so a later Serve for the same path cannot change it while this
        // request stalls.
        const auto answer = Answers.contains(request.path) ? Answers[request.path] : Answer{.Status = 404};
        // Waiting gives up the mutex, so other requests and the test go on meanwhile. Only the
        // destructor ends the wait.
        if (answer.Failure == Fault::Stall) Stopping.wait(lock, [&] { return IsStopping; });

        response.status = answer.Status;
        for (const auto& [name, value] : answer.Headers) response.set_header(name, value);
        if (answer.Failure != Fault::CutShort) return response.set_content(answer.Body, "application/octet-stream");
        // The full length is announced but half of the body is sent, and returning false breaks
        // off the transfer: of 10 bytes the client gets 5. The body is captured by value because
        // the provider runs after Handle has returned.
        response.set_content_provider(answer.Body.size(), "application/octet-stream",
                                      [body = answer.Body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    httplib::Server Server;
    std::thread Thread;
    int Port = 0;
    std::mutex Mutex;
    std::condition_variable Stopping;
    bool IsStopping = false;
    std::map<std::string, Answer> Answers;
    std::map<std::string, std::vector<Request>> Asked;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    // Keeps HTTP clients that heed this variable from sending loopback requests to a configured
    // proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    auto& server = _state->Server;
    const httplib::Server::Handler handle = [this](const auto& request, auto& response) {
        _state->Handle(request, response);
    };
    server.Get(".*", handle).Post(".*", handle).Put(".*", handle).set_keep_alive_max_count(1);
    _state->Port = server.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so Url is already right. The loop below holds
    // the constructor back until the server runs.
    _state->Thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag is set under the mutex so that a handler between its check and its wait cannot
        // miss the wake-up. A handler left stalling would keep the join below from returning.
        const std::lock_guard lock(_state->Mutex);
        _state->IsStopping = true;
    }
    _state->Stopping.notify_all();
    _state->Server.stop();
    _state->Thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->Port) + path;
}

std::string LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(_state->Mutex);
    _state->Answers[path] = std::move(answer);
    return Url(path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(_state->Mutex);
    // A path that was never asked for gives an empty list.
    return _state->Asked[path];
}

// The condition is checked before the first step, so the step may never run. The time limit is
// checked only between steps, and a step that blocks is not interrupted.
bool RepeatUntil(const std::function<bool()>& condition, const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace wardwell
