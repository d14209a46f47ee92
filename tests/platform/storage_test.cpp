/*
 * Tests the settings store, the data folder, resources and zip archives on real files in a
 * temporary folder. The settings tests reopen the file with another store, so they see what
 * reached the disk and not what is held in memory. Failures are brought about for real, with a
 * killed process, a file size limit and damaged bytes. The zip tests put each archive through
 * three ways of extracting.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/data_folder.h"
#include "platform/desktop/sqlite_settings_store.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/zip_utils.h"
#include "support/base/log_recorder.h"
#include "support/base/paths.h"
#include "support/base/throws.h"
#include "support/platform/sample_files.h"

namespace wardwell {
namespace {

namespace fs = std::filesystem;

struct Storage : testing::Test {
    TempFolder Folder;
    fs::path File = Folder.Path() / "settings.db";
};

TEST_F(Storage, SettingsKeepWhatWasFlushedAndNothingElse) {
    // The length of 27 takes in the zero byte and the 0xFF after it; without it the string would
    // end before the zero.
    const std::string awkward("'); DROP TABLE settings; \0\xFF", 27);
    {
        SqliteSettingsStore store(File);
        store.Set(awkward, awkward);
        store.Set("Empty", "");
        store.Flush();
        // Visible in this store at once but gone after reopening, because closing a store must not
        // flush it.
        store.Set("Late", "1");
        EXPECT_EQ(store.Get("Late"), "1");
    }
    const SqliteSettingsStore store(File);
    EXPECT_EQ(store.Get(awkward), awkward);
    EXPECT_EQ(store.Get("Empty"), "");
    EXPECT_FALSE(store.Has("Late"));
}

TEST_F(Storage, AKilledWriterLeavesOneWholeFlush) {
    for (int round = 0; round < 12; ++round) {
        const auto child = fork();
        if (child == 0) {
            SqliteSettingsStore store(File);
            for (int i = 0;; ++i) {
                store.Set("Game", std::string(20000, 'x') + std::to_string(i));
                store.Set("SaveAt", std::to_string(i));
                store.Flush();
            }
        }
        // The wait grows from 0 to 33 ms over the rounds, so the kill falls at different points of
        // the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const SqliteSettingsStore store(File);
        // Both values of a flush carry the same number, such as 7 after the 20,000 x's and 7 in
        // SaveAt, so a difference would mean half a flush. If no flush has been finished yet, both
        // sides are empty.
        EXPECT_EQ(store.Has("Game") ? store.Get("Game")->substr(20000) : "", store.Get("SaveAt").value_or(""));
        EXPECT_FALSE(fs::exists(File.string() + ".damaged"));
    }
}

TEST_F(Storage, AFullDiskFailsTheFlushAndTheNextOneCatchesUp) {
    SqliteSettingsStore store(File);
    store.Set("Game", "old");
    store.Flush();

    rlimit unlimited;
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit is lowered; with the hard one kept, the process may raise it again
    // afterwards.
    const rlimit full{100'000, unlimited.rlim_max};
    // Without this, a write past the limit would kill the process instead of failing with an
    // error.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.Set("Game", std::string(500'000, 'x'));
    store.Set("Another", "1");
    EXPECT_ERROR(store.Flush(), IoError, "settings.db");
    setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_EQ(SqliteSettingsStore(File).Get("Game"), "old");
    EXPECT_FALSE(SqliteSettingsStore(File).Has("Another"));

    // Nothing is set again, so the values of the failed flush must still have been waiting in the
    // store.
    store.Flush();
    EXPECT_TRUE(SqliteSettingsStore(File).Has("Another"));
}

TEST_F(Storage, EachDamagedStoreIsKeptUnderANameOfItsOwn) {
    const LogRecorder log;
    {
        SqliteSettingsStore store(File);
        store.Set("Game", std::string(50'000, 'x'));
        store.Flush();
    }
    // One is a real database cut short, the other is no database at all.
    const std::string damaged[] = {ReadFile(File).substr(0, 20'000), std::string(5000, '?')};
    for (const auto& bytes : damaged) {
        WriteFile(File, bytes);
        SqliteSettingsStore store(File);
        EXPECT_FALSE(store.Has("Game"));
        store.Set("Game", "new");
        store.Flush();
    }
    EXPECT_EQ(ReadFile(File.string() + ".damaged"), damaged[0]);
    EXPECT_EQ(ReadFile(File.string() + ".damaged-2"), damaged[1]);
    EXPECT_THAT(log.Errors, testing::Contains(testing::HasSubstr("settings.db.damaged")));
}

TEST_F(Storage, ADataFolderServesOneGameAtATime) {
    const auto path = Folder.Path() / "new" / "data";
    {
        const DataFolder first(path);
        EXPECT_ERROR(DataFolder{path}, IoError, "already running");
    }
    EXPECT_TRUE(DataFolder(path).IsWritable());
    WriteFile(File, "");
    EXPECT_ERROR(DataFolder{File}, IoError, "settings.db");
}

TEST_F(Storage, ResourcesStayInsideTheContent) {
    WriteFile(Folder.Path() / "secret.json", "secret");
    WriteFile(Folder.Path() / "content/UI/v1.2/Card.json", "card");
    WriteFile(Folder.Path() / "content/UI/Card.svg", "");
    const FolderResources resources(Folder.Path() / "content");

    EXPECT_EQ(resources.Read("UI/v1.2/Card", ".json"), "card");
    EXPECT_THAT(resources.List("", ".json"), testing::ElementsAre("UI/v1.2/Card"));
    const auto absolute = Folder.Path() / "secret";
    // UI/Card exists only as .svg. The other three lead to the real secret.json outside the
    // content, so a failed read means refusal and not a missing file.
    for (const char* path : {"UI/Card", "../secret", "UI/../../secret", absolute.c_str()})
        EXPECT_FALSE(resources.Read(path, ".json")) << path;
}

struct Zip : Storage {
    /// Each way of extracting, into a folder of its own.
    std::vector<std::function<void()>> Extractions(const std::string& bytes) {
        // Each call replaces the same archive file, so the functions it returns have to run before
        // the next call.
        WriteFile(Archive, bytes);
        return {[this] { ZipUtils::ExtractZipFile(Archive, Out / "0"); },
                [this] { ZipUtils::ExtractZipFile(Archive, "password", Out / "1"); },
                [this, bytes] {
                    std::istringstream stream(bytes);
                    ZipUtils::ExtractZipFile(stream, Out / "2");
                }};
    }

    fs::path Archive = Folder.Path() / "archive.zip";
    fs::path Out = Folder.Path() / "out";
};

TEST_F(Zip, AFolderComesBackAsItWasPacked) {
    const auto source = Folder.Path() / "source";
    fs::create_directories(source);
    for (const auto& extract : Extractions(ZipUtils::CompressFolder(source, 9))) extract();

    const std::string text(100'000, 'a');
    WriteFile(source / "top.log", text);
    WriteFile(source / "a/b/deep.log", "deep");
    WriteFile(Out / "0/top.log", "to be overwritten");
    const auto bytes = ZipUtils::CompressFolder(source, 9);
    EXPECT_LT(bytes.size(), 1000u);
    for (const auto& extract : Extractions(bytes)) extract();
    for (const char* way : {"0", "1", "2"}) {
        EXPECT_EQ(ReadFile(Out / way / "top.log"), text);
        EXPECT_EQ(ReadFile(Out / way / "a/b/deep.log"), "deep");
    }
}

TEST_F(Zip, EveryWayOfExtractingRefusesHostileArchives) {
    const auto outside = Out / "escaped";
    auto flipped = SampleZip({{"file", "content"}});
    // Changes a byte of the content but not its checksum. This relies on SampleZip storing the
    // bytes uncompressed, or find would miss them.
    flipped[flipped.find("content")] = 'C';
    // The two entries that claim 200 MiB each are under 256 MiB alone and reach 400 MiB together,
    // so the limit has to hold for the sum.
    const std::pair<std::string, const char*> cases[] = {
        {SampleZip({{"fine", ""}, {"../escaped", "x"}}), "leads outside"},
        {SampleZip({{"a/../../escaped", "x"}}), "leads outside"},
        {SampleZip({{"..\\escaped", "x"}}), "leads outside"},
        {SampleZip({{outside.string(), "x"}}), "leads outside"},
        {SampleZip({{.Name = "link", .Bytes = "..", .IsLink = true}, {"link/escaped", "x"}}), "is a link"},
        {SampleZip({{.Name = "a", .ClaimedSize = 200u << 20}, {.Name = "b", .ClaimedSize = 200u << 20}}), "256 MiB"},
        {SampleZip({{.Name = "liar", .Bytes = std::string(9000, 'x'), .ClaimedSize = 10}}), "Cannot unpack"},
        {flipped, "CRC"},
        {"no archive", "Cannot unpack"},
        {"", "Cannot unpack"}};
    for (const auto& [bytes, reason] : cases)
        for (const auto& extract : Extractions(bytes)) EXPECT_ERROR(extract(), IoError, reason);
    EXPECT_FALSE(fs::exists(outside));
    // This entry comes before the bad one in its archive, so a refused archive must not leave even
    // its good entries behind.
    EXPECT_FALSE(fs::exists(Out / "0/fine"));
}

} // namespace
} // namespace wardwell
