#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wardwell {

/// Form fields or headers, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes everything but letters, digits and "-._~"; a blank becomes "%20".
std::string EscapeUrl(std::string_view text);
/// "a=1&b=2", escaped.
std::string EncodeForm(const HttpFields& fields);
/// The URL's scheme in lower case, or "" when it names none.
std::string UrlScheme(std::string_view url);

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest Download(std::string url, std::filesystem::path file);
    static HttpRequest PostForm(std::string url, const HttpFields& form);
    static HttpRequest Put(std::string url, std::string body);

    HttpMethod Method = HttpMethod::Get;
    /// Only http and https are spoken, and an https request is never redirected to http.
    std::string Url;
    HttpFields Headers;
    std::string Body;
    /// When set, a successful response replaces this file in place of filling `HttpResponse::Body`.
    std::filesystem::path DownloadFile;
    std::uint64_t MaxResponseBytes = 8u << 20;
    /// When set, the transfer ends where the body starts, and that is no error: for a request that asks only whether
    /// an address answers, and how.
    bool StatusOnly = false;
    /// How long the server may take to connect, or stay silent.
    std::chrono::milliseconds StallTimeout = std::chrono::seconds(30);
    std::chrono::milliseconds Timeout = std::chrono::seconds(100);
};

struct HttpResponse {
    /// 0 when no response came.
    int Status = 0;
    std::string Reason;
    HttpFields Headers;
    std::string Body;
    /// Why the transfer broke off; empty when it ran to its end, whatever the status.
    std::string NetworkError;

    bool Succeeded() const { return NetworkError.empty() && Status >= 200 && Status < 300; }
    /// The network error, or the status with its reason.
    std::string ErrorText() const;
    /// Ignores letter case; "" when absent.
    std::string Header(std::string_view name) const;
};

/// A request under way. Destroying it aborts the request, whose callback then never runs.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
};

/// Web requests that never block a frame.
class IHttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~IHttpClient() = default;

    /// The callback runs once, between frames, and may destroy the transfer.
    [[nodiscard]] virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request, Callback done) = 0;
};

} // namespace wardwell
