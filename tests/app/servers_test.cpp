/*
 * Runs the game against a loopback HTTP server and checks its traffic: the handshake, the download
 * of new content, the reports on checked addresses and the upload of logs. A handshake answer may
 * name an archive, which is downloaded, unpacked and staged in the background while the game plays
 * on the old tables; the next start plays the staged set. Tests serve their answers and set the
 * URL fields before a launch, at which Prepare() copies them into the credentials. FramesUntil()
 * then runs frames until the background work has got where the test needs it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/debug/log_sender_service.h"
#include "app/loading/content_update/server_handshake_node.h"
#include "app/loading/dispatcher/node_dispatching_service.h"
#include "app/services/deployment_settings.h"
#include "app/services/player_data/player_data_provider.h"
#include "base/json.h"
#include "config/configs.h"
#include "model/wallet/wallet.h"
#include "platform/application.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/zip_utils.h"
#include "support/game/recording_windows.h"
#include "support/game/test_game.h"
#include "support/platform/loopback_server.h"
#include "support/platform/sample_files.h"

namespace wardwell {
namespace {

namespace fs = std::filesystem;
using Answer = LoopbackServer::Answer;
using Fault = LoopbackServer::Fault;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// The shipped tables, with one constant changed.
std::string ArchiveWithOfflineMinutes(int minutes) {
    const TempFolder set;
    fs::copy(SourcePath("content/Data/Configs/common"), set.Path() / "common");
    auto constants = ParseJson(ReadFile(set.Path() / "common/constant.json"));
    constants["maxOfflineMinutes"] = minutes;
    WriteFile(set.Path() / "common/constant.json", WriteJson(constants));
    // An empty object is enough of a manifest for the set to be staged and played.
    WriteFile(set.Path() / "manifest.json", "{}");
    return ZipUtils::CompressFolder(set.Path(), 1);
}

struct Servers : testing::Test {
    // Called at each start with the fields as they are then, so a URL changed between starts holds
    // from the next Launch or Relaunch.
    void Prepare(TestGame& game) {
        RecordingWindows::InstallTo(game.Services());
        auto& credential = const_cast<CredentialConfig&>(game.Get<IConfigManager>().Credential());
        credential.HandshakeServiceUrl = HandshakeUrl;
        credential.TavrinAnalyticsReportUrl = ReportUrl;
        credential.HttpExternalCheckUrls = UrlsToCheck;
    }
    static Answer NewContentAt(const std::string& url) {
        // 426 is a field of the body, not the HTTP status of the answer.
        return {.Body = WriteJson({{"response", 426}, {"contentUrl", url}})};
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        return RepeatUntil(condition, [&] { Game.Frames(); });
    }
    // Idle means that no node is left in the background queue, whether its work succeeded or
    // failed.
    bool IsIdle() { return Game.Get<NodeDispatchingServiceBackground>().Queue().empty(); }
    int OfflineMinutes() { return Game.Get<IConfigManager>().Constant().MaxOfflineMinutes; }
    ConfigSetFolders Folders() { return ConfigSetFolders(Game.Outside().Data()); }

    // The server and the URL fields come before Game, whose start callback reads them, and are
    // destroyed after it.
    LoopbackServer Server;
    std::string HandshakeUrl;
    std::string ReportUrl;
    OrderedMap<std::string, std::string> UrlsToCheck;
    TestGame Game{{}, [this](TestGame& game) { Prepare(game); }};
};

TEST_F(Servers, NewContentIsStagedNowAndPlayedFromTheNextStart) {
    // Served from the inside out, since the handshake answer needs the archive's URL.
    HandshakeUrl = Server.Serve("/hello", NewContentAt(Server.Serve("/zip", {.Body = ArchiveWithOfflineMinutes(777)})));
    Game.Launch();
    ASSERT_TRUE(FramesUntil([&] { return IsIdle(); }));
    EXPECT_TRUE(ConfigSetFolders::IsComplete(Folders().Staged));
    EXPECT_TRUE(fs::is_empty(Folders().Download));
    EXPECT_NE(OfflineMinutes(), 777);
    EXPECT_EQ(Game.Outside().ReportedEvents("tech_funnel_end_unpack_configs").size(), 1u);

    // This answer offers nothing, so the 777 after the relaunch can come only from the staged set,
    // and the archive is fetched just once.
    Server.Serve("/hello", {.Body = "{}"});
    Game.Relaunch();
    ASSERT_TRUE(FramesUntil([&] { return IsIdle(); }));
    EXPECT_EQ(OfflineMinutes(), 777);
    EXPECT_EQ(Server.Requests("/zip").size(), 1u);
    EXPECT_THAT(Game.Logged.Errors, IsEmpty());

    const auto hellos = Server.Requests("/hello");
    ASSERT_EQ(hellos.size(), 2u);
    EXPECT_THAT(hellos[0].Body,
                testing::MatchesRegex("platform=unknown&appVersion=[0-9.]+&bundleVersion=-1&contentVersion=[0-9]+"
                                      "&deviceId=[0-9a-f]+&sessionId=[-0-9a-f]{36}&statUserId=[-0-9a-f]{36}"));
    EXPECT_THAT(hellos[0].Headers, Contains(Pair("X-OS", Game.Get<IPlayerDataProvider>().OSName())));
    // The user id lasts from one start to the next; the session id is new at each.
    EXPECT_EQ(hellos[0].Fields.at("statUserId"), hellos[1].Fields.at("statUserId"));
    EXPECT_NE(hellos[0].Fields.at("sessionId"), hellos[1].Fields.at("sessionId"));
}

TEST_F(Servers, AfterADownloadedSetStopsTheStartABetterOneStillArrives) {
    const auto installed = Folders().Storage;
    fs::create_directories(installed);
    fs::copy(SourcePath("content/Data/Configs/common"), installed / "common");
    auto bonuses = ParseJson(ReadFile(installed / "common/bonus.json"));
    // The amount isn't a number, so this installed set fails while the game starts with it.
    bonuses["every_start"]["command"] = {{"addMoney", {{"context", "user"}, {"moneyId", "coins"}, {"amount", "abc"}}}};
    WriteFile(installed / "common/bonus.json", WriteJson(bonuses));
    WriteFile(installed / "manifest.json", "{}");
    HandshakeUrl = Server.Serve("/hello", NewContentAt(Server.Serve("/zip", {.Body = ArchiveWithOfflineMinutes(777)})));

    Game.Launch();
    // The same launch goes on without the bad set, and so gets to the handshake that brings a
    // better one.
    EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr("could not start the game and was set aside: 'abc'")));
    ASSERT_TRUE(FramesUntil([&] { return IsIdle(); }));
    EXPECT_TRUE(ConfigSetFolders::IsComplete(Folders().Staged));
    Game.Relaunch();
    EXPECT_EQ(OfflineMinutes(), 777);
}

TEST_F(Servers, ABadServerLeavesTheContentAndTheSaveAsTheyWere) {
    const auto archive = ArchiveWithOfflineMinutes(777);
    // Serves a download together with a handshake answer that leads to it, and returns the
    // handshake's URL.
    const auto offer = [&](const std::string& name, const Answer& download) {
        return Server.Serve("/" + name, NewContentAt(Server.Serve("/" + name + ".zip", download)));
    };
    // Handshake URLs, each with a part of the error it must log. The first four fail at the
    // handshake, "local" at the check of the content URL, "cut" in the download and the rest once
    // the archive has arrived. Half an archive can't be opened because a zip keeps its directory
    // at the end; "oversized" only claims its 300 MiB (300 << 20 bytes), above the 256 MiB that
    // the error names.
    const std::pair<std::string, const char*> cases[] = {
        {LoopbackServer::DeadUrl(), "After 5 tries service is still not available! Aborting"},
        {Server.Serve("/busy", {.Status = 503}), "Request error: code = 503"},
        {Server.Serve("/garbage", {.Body = "<html>"}), "After 5 tries"},
        {Server.Serve("/mistyped", {.Body = R"({"response": [426]})"}), "After 5 tries"},
        {Server.Serve("/local", NewContentAt("file:///etc/hostname")), "is refused"},
        {offer("cut", {.Body = archive, .Failure = Fault::CutShort}), "After 5 retries file cannot be downloaded!"},
        {offer("corrupt", {.Body = archive.substr(0, archive.size() / 2)}), "Cannot unpack"},
        {offer("escaping", {.Body = SampleZip({{"manifest.json", "{}"}, {"../settings.db", ""}})}), "leads outside"},
        {offer("oversized", {.Body = SampleZip({{.Name = "manifest.json", .ClaimedSize = 300u << 20}})}), "256 MiB"}};

    const auto hard = Game.Launch().Get<IConfigManager>().Constant().HardCurrencyId;
    Game.Get<Wallet>().Set(hard, 4321);
    for (const auto& [url, complaint] : cases) {
        SCOPED_TRACE(url);
        HandshakeUrl = url;
        Game.Logged.Errors.clear();
        Game.Relaunch();
        ASSERT_TRUE(FramesUntil([&] { return IsIdle(); }));
        EXPECT_THAT(Game.Logged.Errors, Contains(HasSubstr(complaint)));
        // Nothing of a refused set may be left over, neither staged nor installed nor half
        // unpacked.
        EXPECT_FALSE(fs::exists(Folders().Staged) || fs::exists(Folders().Unpack) || fs::exists(Folders().Storage));
        EXPECT_THAT(Game.Get<RecordingWindows>().Popups, IsEmpty());
    }
    // The first request and five retries.
    EXPECT_EQ(Server.Requests("/busy").size(), 6u);
    EXPECT_EQ(Server.Requests("/cut.zip").size(), 6u);
    Game.Relaunch();
    EXPECT_EQ(Game.Get<Wallet>().Amount(hard), 4321);
}

TEST_F(Servers, NeitherFramesNorClosingWaitForAStalledServer) {
    const auto stalled = Server.Serve("/stall", {.Failure = Fault::Stall});
    // The stall comes first in the handshake and then, after a good handshake, in the download.
    // Requests add up over the rounds, hence the count taken before each.
    for (const auto& url : {stalled, Server.Serve("/hello", NewContentAt(stalled))}) {
        const auto asked = Server.Requests("/stall").size();
        HandshakeUrl = url;
        Game.Relaunch();
        ASSERT_TRUE(FramesUntil([&] { return Server.Requests("/stall").size() > asked; }));
        Game.Frames(120);
        EXPECT_FALSE(IsIdle());
    }
    // Closing doesn't wait for the hanging download, and still leaves its folder empty and logs no
    // error.
    Game.Close();
    EXPECT_TRUE(fs::is_empty(Folders().Download));
    EXPECT_THAT(Game.Logged.Errors, IsEmpty());
}

TEST(ContentUrl, LeadsOnlyToTheWebAndNeverDownToPlainText) {
    // The scheme is compared without regard to case. Plain http passes when the second URL is http
    // too but not when that is https, and a scheme further inside the text doesn't count.
    EXPECT_TRUE(IsAcceptableContentUrl("HTTPS://cdn/c.zip", "https://game"));
    EXPECT_TRUE(IsAcceptableContentUrl("http://cdn/c.zip", "http://game"));
    for (const char* url : {"http://cdn/c.zip", "ftp://cdn/c.zip", "file:///c.zip", "cdn/c.zip?https://", ""})
        EXPECT_FALSE(IsAcceptableContentUrl(url, "https://game")) << url;
}

TEST_F(Servers, WithoutEndpointsNothingIsAskedAndTheStartStillEnds) {
    // ReportUrl stays unset, and without it the addresses aren't even requested.
    UrlsToCheck = {{"up", Server.Serve("/up", {})}};
    Game.Launch().Frames(10);
    EXPECT_TRUE(IsIdle());
    EXPECT_THAT(Server.Requests("/up"), IsEmpty());
    EXPECT_THAT(Game.Logged.Errors, IsEmpty());
    EXPECT_EQ(Game.Outside().ReportedEvents("tech_funnel_end").size(), 1u);
}

TEST_F(Servers, EachCheckedAddressIsReported) {
    ReportUrl = Server.Serve("/report", {});
    // A 404 still counts as an answer and is reported with its status, while a dead address has
    // none. The redirect leads to a dead address and is reported like one, without its 302. The
    // body of "big" is 9 MiB (9 << 20 bytes), and its length doesn't turn the answer into an
    // error.
    UrlsToCheck = {{"up", Server.Serve("/up", {})},
                   {"big", Server.Serve("/big", {.Body = std::string(9u << 20, 'x')})},
                   {"gone", Server.Url("/gone")},
                   {"dead", LoopbackServer::DeadUrl()},
                   {"moved", Server.Serve("/moved", {302, "elsewhere", {{"Location", LoopbackServer::DeadUrl()}}})}};
    Game.Launch();
    ASSERT_TRUE(FramesUntil([&] { return Server.Requests("/report").size() == 5; }));

    std::vector<std::string> reports;
    for (const auto& request : Server.Requests("/report")) reports.push_back(request.Body);
    EXPECT_THAT(reports, testing::UnorderedElementsAre(
                             testing::StartsWith("status=200&alias=up&error=&statUserId="),
                             testing::StartsWith("status=200&alias=big&error=&statUserId="),
                             testing::StartsWith("status=404&alias=gone&error=Not%20Found&"),
                             testing::StartsWith("status=&alias=dead&error=AdBlockStatisticsService%20"),
                             testing::StartsWith("status=&alias=moved&error=AdBlockStatisticsService%20")));
}

TEST_F(Servers, OnlyADevelopersRunCapturesItsLogAndUploadsIt) {
    EXPECT_FALSE(Game.Launch().Services().IsBound<ILogsUploadService>());
    Game.Close();

    TestGame dev({.Dev = true});
    const auto logs = dev.Outside().Data().Path() / "Logs";
    // One byte over the limit closes log_0 to new lines, while log_1 at exactly the limit still
    // takes them; what follows its first MaxLogFileSize bytes is from this run.
    WriteFile(logs / "log_0.log", std::string(LogSenderService::MaxLogFileSize + 1, '-'));
    WriteFile(logs / "log_1.log", std::string(LogSenderService::MaxLogFileSize, '-'));
    dev.Launch().Frames(2);
    EXPECT_THAT(ReadFile(logs / "log_1.log").substr(LogSenderService::MaxLogFileSize),
                HasSubstr("[Log]: AdsService Start\n"));

    // Starts an upload and runs frames until the callback has set shown. The callback refers to a
    // local variable, so it has to come before the return. EXPECT is used because gtest's ASSERT
    // returns without a value, which doesn't compile in a lambda that returns a string.
    const auto upload = [&](const std::string& url) {
        dev.Get<DeploymentSettings>().Logs = {url, "someone@example.org", "opensesame"};
        std::optional<std::string> shown;
        dev.Get<ILogsUploadService>().UploadAsync([&](const std::string& text, const std::exception_ptr& error) {
            shown = error ? ErrorMessage(error) : text;
        });
        EXPECT_TRUE(RepeatUntil([&] { return shown.has_value(); }, [&] { dev.Frames(); }));
        return shown.value_or("");
    };
    EXPECT_THAT(upload(""), HasSubstr("No log server"));
    EXPECT_EQ(upload(Server.Url("/absent")), "Failed Sending File");
    // Logged after the failed upload, to show that the next archive is made from the log as it is
    // then.
    Log::Warning("the last word");
    EXPECT_EQ(upload(Server.Serve("/logs", {.Headers = {{"LogIndex", "42"}}})), "Log Index: 42");

    const auto request = Server.Requests("/logs").at(0);
    EXPECT_THAT(request.Fields, Contains(Pair("build_version", "Hospital_" + Application::Version())));
    const TempFolder received;
    std::istringstream body(request.Body);
    ZipUtils::ExtractZipFile(body, received.Path());
    EXPECT_THAT(ReadFile(received.Path() / "log_2.log"), HasSubstr("[Warning]: the last word\n"));
    EXPECT_THAT(dev.Logged.Lines, testing::Not(Contains(HasSubstr("opensesame"))));
}

} // namespace
} // namespace wardwell
