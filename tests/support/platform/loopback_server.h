#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wardwell {

/// An HTTP server on a free port of this machine, which answers each path as it is told and keeps what it was asked.
class LoopbackServer {
public:
    enum class Fault { None, Stall, CutShort };

    struct Answer {
        int Status = 200;
        std::string Body;
        std::map<std::string, std::string> Headers;
        Fault Failure = Fault::None;
    };

    struct Request {
        std::string Method;
        /// The path and the query, as sent.
        std::string Target;
        std::map<std::string, std::string> Headers;
        /// The query and the form, decoded.
        std::map<std::string, std::string> Fields;
        std::string Body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// An address at which nobody listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

    std::string Url(const std::string& path) const;
    /// Returns the path's address. Other paths answer 404.
    std::string Serve(const std::string& path, Answer answer);
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Repeats a step, giving other threads their turn, until the condition holds; false after 20 seconds of real time.
[[nodiscard]] bool RepeatUntil(const std::function<bool()>& condition, const std::function<void()>& step);

} // namespace wardwell
