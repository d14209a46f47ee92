#include <gmock/gmock.h>

#include <map>

#include "base/json.h"
#include "config/config_audit.h"
#include "config/configs.h"
#include "support/base/test_configs.h"

namespace wardwell {
namespace {

using ::testing::IsEmpty;

constexpr std::string_view TablesFolder = "content/Data/Configs/common";

std::map<std::string, Json> ShippedFiles() {
    std::map<std::string, Json> files;
    MemoryConfigStorage storage;
    storage.AddFolder(TablesFolder);
    for (const auto& [name, text] : storage.Files) files[name] = ParseJson(text.value());
    return files;
}

/// The table that a command's argument points into; empty for an argument that is no key of a table.
std::string TableOf(const std::string& argument) {
    static const std::map<std::string, std::string> irregular{{"goalId", "unitGoal"},
                                                              {"exitGoalId", "unitGoal"},
                                                              {"frameId", "roomType"},
                                                              {"versionId", "parameter"},
                                                              {"wayPointId", ""}};
    if (irregular.contains(argument)) return irregular.at(argument);
    if (argument.ends_with("ParameterId")) return "parameter";
    return argument.ends_with("Id") ? argument.substr(0, argument.size() - 2) : "";
}

void ExpectScriptIdsResolve(const Json& json, const std::map<std::string, Json>& files) {
    if (!json.is_structured()) return;
    for (const auto& [argument, value] : json.items()) {
        if (const auto table = TableOf(argument); json.contains("context") && !table.empty()) {
            EXPECT_TRUE(files.at(table).contains(value.get<std::string>())) << json;
        }
        ExpectScriptIdsResolve(value, files);
    }
}

TEST(ShippedTables, ReadWholeAndHaveEveryTextInEveryLanguage) {
    const auto report = AuditConfigs(SourceFolderStorage(TablesFolder), UnknownFields::Reject);
    EXPECT_THAT(report.Errors, IsEmpty());
    EXPECT_THAT(report.Warnings, IsEmpty());

    ConfigManager manager(SourceFolderStorage(TablesFolder), SourceFolderStorage("content/Data/Configs/localization"));
    for (const auto& [code, language] : manager.LocalizationLanguageTable()) {
        manager.InitializeLocalizationDictionary(language.LocalizationFolder);
        for (const auto& key : report.TextKeys) EXPECT_NO_THROW(manager.Localize(key)) << code << ": " << key;
    }
}

TEST(ShippedTables, ScriptsNameOnlyRowsThatExist) {
    const auto files = ShippedFiles();
    for (const auto& [name, content] : files) ExpectScriptIdsResolve(content, files);
}

} // namespace
} // namespace wardwell
