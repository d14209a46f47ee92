/*
 * Encodes URL text and forms, prepares requests and reads responses, without sending anything
 * itself. The request builders start from a plain GET and change only what differs.
 */
#include "platform/http_client.h"

#include <cctype>

#include "base/format.h"
#include "base/text.h"

namespace wardwell {

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string escaped;
    // The unsigned type keeps bytes above 127 from turning negative, which would break the table
    // index. In UTF-8, "é" is the bytes C3 and A9 and becomes "%C3%A9".
    for (const unsigned char c : text) {
        if (c < 128 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'))
            escaped += static_cast<char>(c);
        else
            escaped += {'%', Hex[c >> 4], Hex[c & 15]};
    }
    return escaped;
}

std::string EncodeForm(const HttpFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        form += EscapeUrl(name) + '=' + EscapeUrl(value);
    }
    return form;
}

std::string UrlScheme(std::string_view url) {
    const auto end = url.find("://");
    return end == std::string_view::npos ? "" : ToLower(url.substr(0, end));
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.Url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Download(std::string url, std::filesystem::path file) {
    auto request = Get(std::move(url));
    request.DownloadFile = std::move(file);
    // 256 shifted by 20 bits is 268,435,456 bytes, against 8 MiB for other requests.
    request.MaxResponseBytes = 256u << 20;
    request.Timeout = std::chrono::minutes(15);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
    auto request = Get(std::move(url));
    request.Method = HttpMethod::Post;
    request.Headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.Body = EncodeForm(form);
    return request;
}

HttpRequest HttpRequest::Put(std::string url, std::string body) {
    auto request = Get(std::move(url));
    request.Method = HttpMethod::Put;
    request.Headers = {{"Content-Type", "application/octet-stream"}};
    request.Body = std::move(body);
    return request;
}

std::string HttpResponse::ErrorText() const {
    // A network error wins even if a status had arrived. Otherwise, 404 with "Not Found" reads
    // "HTTP 404 Not Found".
    return NetworkError.empty() ? Format("HTTP {0} {1}", Status, Reason) : NetworkError;
}

std::string HttpResponse::Header(std::string_view name) const {
    // The first match wins when a header is repeated.
    for (const auto& [key, value] : Headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return {};
}

} // namespace wardwell
