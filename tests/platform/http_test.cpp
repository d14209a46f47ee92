/*
 * Sends requests through the test platform's HTTP client to a loopback server and checks both
 * ends: the response that comes back and the request as the server recorded it. Fetch turns the
 * asynchronous client into a plain call by pumping the platform until the callback has run. Each
 * test gets a new platform and server from the fixture.
 */
#include <gmock/gmock.h>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "support/platform/loopback_server.h"
#include "support/platform/test_platform.h"

namespace wardwell {
namespace {

using Fault = LoopbackServer::Fault;

struct Http : testing::Test {
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        std::unique_ptr<HttpTransfer> transfer;
        transfer = Host.Http().Send(std::move(request), [&](const HttpResponse& response) {
            // Drops the transfer inside its own callback and reads the response only afterwards,
            // so the client has to keep both the running callback and the response alive until it
            // returns.
            transfer.reset();
            answer = response;
        });
        EXPECT_FALSE(answer) << "answers come between frames";
        EXPECT_TRUE(RepeatUntil([&] { return answer.has_value(); }, [&] { Host.Pump(); }));
        return answer.value_or(HttpResponse{});
    }

    TestPlatform Host;
    LoopbackServer Server;
    std::filesystem::path File = Host.Data().Path() / "download";
};

TEST_F(Http, CarriesFormsBodiesAndHeadersBothWays) {
    auto post = HttpRequest::PostForm(Server.Serve("/form", {.Body = "ok", .Headers = {{"LogIndex", "7"}}}),
                                      {{"b", "x&y=ü z"}, {"a", ""}});
    post.Headers.emplace_back("X-Device", "Box\r\nX-Smuggled: 1");
    const auto response = Fetch(post);
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.Body, "ok");
    EXPECT_EQ(response.Header("logindex"), "7");
    const auto asked = Server.Requests("/form").at(0);
    // Fields keep their given order, a space becomes %20, and ü becomes its two UTF-8 bytes C3 BC.
    EXPECT_EQ(asked.Body, "b=x%26y%3D%C3%BC%20z&a=");
    EXPECT_FALSE(asked.Headers.contains("X-Smuggled"));

    const std::string bytes("a\0b", 3);
    EXPECT_EQ(Fetch(HttpRequest::Put(Server.Url("/absent"), bytes)).ErrorText(), "HTTP 404 Not Found");
    EXPECT_EQ(Server.Requests("/absent").at(0).Method, "PUT");
    EXPECT_EQ(Server.Requests("/absent").at(0).Body, bytes);
}

TEST_F(Http, OnlyAWholeDownloadReplacesTheFile) {
    const auto redirect = [](const std::string& to) { return LoopbackServer::Answer{302, "", {{"Location", to}}}; };
    const auto secret = Host.Data().Path() / "secret";
    WriteFile(secret, "secret");
    WriteFile(File, "old");
    // The secret file exists, so a file address that was followed would succeed and be noticed.
    // The last answer is one byte over the limit of 1000, and the half second timeout ends the
    // stalled one.
    for (const auto& url :
         {LoopbackServer::DeadUrl(), std::string(), "file://" + secret.string(), Server.Url("/absent"),
          Server.Serve("/to-file", redirect("file://" + secret.string())), Server.Serve("/loop", redirect("/loop")),
          Server.Serve("/cut", {.Body = "whole", .Failure = Fault::CutShort}),
          Server.Serve("/stall", {.Failure = Fault::Stall}), Server.Serve("/huge", {.Body = std::string(1001, 'x')})}) {
        auto request = HttpRequest::Download(url, File);
        request.MaxResponseBytes = 1000;
        request.Timeout = std::chrono::milliseconds(500);
        EXPECT_FALSE(Fetch(request).Succeeded()) << url;
        EXPECT_EQ(ReadFile(File), "old") << url;
        EXPECT_FALSE(std::filesystem::exists(File.string() + ".part")) << url;
    }

    const auto moved = Server.Serve("/moved", redirect(Server.Serve("/file", {.Body = "new"})));
    EXPECT_TRUE(Fetch(HttpRequest::Download(moved, File)).Succeeded());
    EXPECT_EQ(ReadFile(File), "new");
}

TEST_F(Http, ADroppedTransferNeverCallsBack) {
    const auto url = Server.Serve("/", {});
    auto dropped = Host.Http().Send(HttpRequest::Get(url), [](const HttpResponse&) { ADD_FAILURE(); });
    dropped.reset();
    // Pumps the platform while a second request is answered, which gives the dropped one time to
    // call back if it still could.
    EXPECT_TRUE(Fetch(HttpRequest::Get(url)).Succeeded());
}

} // namespace
} // namespace wardwell
