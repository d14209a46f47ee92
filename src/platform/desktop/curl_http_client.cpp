/*
 * Runs web requests on curl's multi interface without blocking. Send wraps each request in a
 * CurlTransfer, which adds itself to the shared multi handle; Poll then moves all transfers on,
 * and curl feeds headers and body to TakeHeader and TakeBody. When curl reports an end, Poll calls
 * Finish, which completes the response and runs the callback. Nothing progresses unless Poll is
 * called, and the client must outlive its transfers, because they use its multi handle even in
 * their destructor.
 */
#include "platform/desktop/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>

#include "base/error.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/application.h"
#include "platform/deferred_calls.h"

namespace wardwell {

namespace {

class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(CURLM* multi, HttpRequest request, IHttpClient::Callback done)
        : _multi(multi), _request(std::move(request)), _done(std::move(done)) {
        if (!_easy) throw Error("Cannot start a web request");
        // Lets Poll get from curl's handle back to this object. Curl keeps the bare pointer, so
        // the transfer must not move.
        Set(CURLOPT_PRIVATE, this);
        SetTarget();
        SetLimits();
        SetContent();
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Receive<&CurlTransfer::TakeHeader>);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&CurlTransfer::TakeBody>);
        // A failure to open shows up later: the first write in TakeBody fails, or KeepPartFile
        // reports it when the body is empty.
        if (IsDownload()) _file.open(PartFile(), std::ios::binary | std::ios::trunc);
        curl_multi_add_handle(_multi, _easy.get());
    }

    ~CurlTransfer() override {
        curl_multi_remove_handle(_multi, _easy.get());
        // A callback still in place means that the transfer was dropped before Finish. After
        // Finish the part file is left alone, since a new transfer to the same path may be writing
        // it.
        if (_done) DiscardPartFile();
    }

    void Finish(CURLcode result) {
        curl_multi_remove_handle(_multi, _easy.get());
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        // An abort from our own callbacks also arrives as an error code. One made for StatusOnly
        // is no error, and a message that Admit has set says more than curl's.
        if (result != CURLE_OK && !_endedAtBody && _response.NetworkError.empty())
            _response.NetworkError = curl_easy_strerror(result);
        if (IsDownload() && _response.Succeeded()) KeepPartFile();
        // Does nothing after a successful rename, and otherwise removes what was downloaded.
        DiscardPartFile();

        // The callback may destroy this object.
        const auto response = std::move(_response);
        // The callback runs from a local, as destroying this object would otherwise destroy the
        // function while it runs.
        const auto done = std::exchange(_done, nullptr);
        if (done) done(response);
    }

private:
    // Curl's setter is variadic and converts nothing, so the value must already have the type that
    // the option reads: 1L, not 1.
    template <typename T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void SetTarget() {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_DEFAULT_PROTOCOL, "https");
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request may move from http up to https on a redirect, but one made over https cannot
        // fall back to http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, UrlScheme(_request.Url) == "http" ? "http,https" : "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
    }

    void SetLimits() {
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Or an abort would wait for the name lookup.
        // To curl, a total timeout of 0 means no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.Timeout.count()));
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_request.StallTimeout.count()));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Less than one byte a second for this long counts as a stall. Curl takes whole seconds
        // here, so 1500 ms becomes 2; rounding 200 ms down to 0 would switch the check off.
        Set(CURLOPT_LOW_SPEED_TIME,
            static_cast<long>(std::chrono::ceil<std::chrono::seconds>(_request.StallTimeout).count()));
        Set(CURLOPT_BUFFERSIZE, 256L << 10);
    }

    void SetContent() {
        // A name without a value removes the header that curl would add itself, so a large upload
        // does not wait for a "100 Continue".
        AddHeader("Expect:");
        AddHeader("User-Agent: Wardwell/" + Application::Version());
        for (const auto& [name, value] : _request.Headers) AddHeader(name + ": " + value);
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (_request.Method == HttpMethod::Get) return;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        // Curl does not copy the body but reads it from _request, which must stay unchanged until
        // the transfer ends. The explicit size allows zero bytes in it.
        Set(CURLOPT_POSTFIELDS, _request.Body.data());
        if (_request.Method == HttpMethod::Put) {
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
            Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL)); // Or a redirected PUT would lose its body.
        }
    }

    void AddHeader(std::string line) {
        // A line break in a value would start a header of its own.
        std::ranges::replace_if(
            line, [](unsigned char c) { return c < ' '; }, ' ');
        // Curl copies the line and returns the head of the list, so ownership passes out and back
        // in.
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    }

    // Adapts a member function to curl's C callback. Answering with the full size goes on; the
    // error value aborts the transfer, which then reaches Finish with a failure code.
    template <bool (CurlTransfer::*Take)(std::string_view)>
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        return (static_cast<CurlTransfer*>(self)->*Take)({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    }

    bool TakeHeader(std::string_view line) {
        if (line.starts_with("HTTP/")) {
            // Each hop of a redirect starts over.
            _response.Headers.clear();
            // The reason follows the second space: in "HTTP/1.1 404 Not Found" that is at index
            // 12. A status line without a second space gives an empty reason.
            const auto reason = line.find(' ', line.find(' ') + 1);
            _response.Reason = reason == std::string_view::npos ? "" : Trim(line.substr(reason));
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            _response.Headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        // The count runs on over redirects, although the headers themselves are cleared, so the
        // limit covers the whole chain.
        return Admit(_headerBytes += line.size(), MaxHeaderBytes);
    }

    bool TakeBody(std::string_view bytes) {
        // Curl passes on no body of a redirect that it follows, so this is the last response's.
        if (_request.StatusOnly) {
            // Status and headers are complete once the body starts, so the transfer is cut off
            // here and Finish is told not to take that for a failure.
            _endedAtBody = true;
            return false;
        }
        if (!Admit(_bodyBytes += bytes.size(), _request.MaxResponseBytes)) return false;
        if (IsDownload()) return _file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).good();
        _response.Body += bytes;
        return true;
    }

    bool Admit(std::uint64_t bytes, std::uint64_t limit) {
        // A response of exactly the limit still passes.
        if (bytes > limit) _response.NetworkError = "The response is too large";
        return bytes <= limit;
    }

    bool IsDownload() const { return !_request.DownloadFile.empty(); }
    std::filesystem::path PartFile() const { return std::filesystem::path(_request.DownloadFile) += ".part"; }

    void KeepPartFile() {
        // Closing writes out what is buffered, so a full disk may show only now. Renaming after
        // that means the target name never holds half a download.
        _file.close();
        std::error_code error;
        if (_file) std::filesystem::rename(PartFile(), _request.DownloadFile, error);
        if (!_file || error) _response.NetworkError = Format("Cannot write '{0}'", _request.DownloadFile.string());
    }

    void DiscardPartFile() {
        if (!IsDownload()) return;
        _file.close();
        std::error_code ignored;
        std::filesystem::remove(PartFile(), ignored);
    }

    static constexpr std::uint64_t MaxHeaderBytes = 256u << 10;

    CURLM* _multi;
    HttpRequest _request;
    IHttpClient::Callback _done;
    HttpResponse _response;
    std::ofstream _file;
    std::uint64_t _headerBytes = 0;
    std::uint64_t _bodyBytes = 0;
    bool _endedAtBody = false;
    // Curl borrows this list, so it is declared before _easy and thereby destroyed after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

CurlHttpClient::CurlHttpClient(DeferredCalls& calls)
    : _calls(calls), _multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {}

std::unique_ptr<HttpTransfer> CurlHttpClient::Send(HttpRequest request, Callback done) {
    [[maybe_unused]] static const auto initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!_multi) _multi.reset(curl_multi_init());
    // The callback cannot run before Send returns, as the transfer only starts moving in Poll.
    return std::make_unique<CurlTransfer>(_multi.get(), std::move(request), std::move(done));
}

void CurlHttpClient::Poll() {
    if (!_multi) return;
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const auto* message = curl_multi_info_read(_multi.get(), &count)) {
        CurlTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is copied first, because Finish removes the handle and the message is invalid
        // from then on. RunGuarded keeps an exception from one callback from holding up the other
        // finished transfers.
        _calls.RunGuarded([transfer, result = message->data.result] { transfer->Finish(result); });
    }
}

} // namespace wardwell
