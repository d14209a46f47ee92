/*
 * Loads config files on demand and serves them as typed tables, single records and texts of the
 * current language. A getter goes through Load, which on first use has ReadDocument check the
 * permission, fetch the text and parse it, then fills a cache slot. The room table and the quest
 * list are built from those tables and hold pointers into them, so the cached tables must stay
 * unchanged while the manager lives. Language files come from a second storage and replace the
 * dictionary when the language is switched.
 */
#include "config/config_manager.h"

#include <algorithm>

#include "base/field_reader.h"
#include "base/json.h"
#include "base/text.h"
#include "config/configs.h"
#include "config/row_context.h"

namespace wardwell {
namespace {

/// Runs one step of reading a file, so that a failure names the file.
template <class Step>
auto InFile(std::string_view name, const Step& step) {
    try {
        // The result of the step is passed through, so the helper serves steps with and without a
        // value.
        return step();
    } catch (const Error& error) {
        FieldReader::ThrowAt(name, error);
    }
}

Json ParseObjectFile(std::string_view name, const std::string& text) {
    return InFile(name, [&] {
        Json document = ParseJson(text);
        // Tables, single records and dictionaries are all read as named members, so a valid JSON
        // array or number is refused here.
        if (!document.is_object()) ThrowWrongType(document, "an object");
        return document;
    });
}

template <class Record>
void ReadContent(const Json& json, Record& record, std::string place) {
    // The place is held by a shared pointer, so it can outlive this call if a member keeps it for
    // a later message.
    RowContext context(std::make_shared<const std::string>(std::move(place)));
    ReadRecord(json, record, context);
}

template <class Row>
void ReadContent(const Json& json, ConfigTable<Row>& table, std::string place) {
    // The name of the member in the file becomes the row's key in the table. A row "lab" in the
    // file "cabinet" gets the place "cabinet: lab".
    ForEachMember(json,
                  [&](const std::string& key, const Json& row) { ReadContent(row, table[key], place + ": " + key); });
}

std::string MaskLetters(std::string_view text) {
    auto characters = DecodeUtf8(text);
    // Works on whole characters, not bytes, so a letter of several bytes becomes one X. "Level 5!"
    // turns into "XXXXX 5!".
    std::ranges::replace_if(characters, IsLetter, U'X');
    return EncodeUtf8(characters);
}

} // namespace

// One empty slot per file, plus two for the derived views. Defined here because the optionals need
// the complete row types, which the header only declares.
struct ConfigManager::Caches {
#define WARDWELL_TABLE(Name) std::optional<ConfigTable<Name##Config>> Name;
#define WARDWELL_SINGLE(Name) std::optional<Name##Config> Name;
    WARDWELL_CONFIG_TABLES(WARDWELL_TABLE)
    WARDWELL_CONFIG_SINGLES(WARDWELL_SINGLE)
#undef WARDWELL_TABLE
#undef WARDWELL_SINGLE
    std::optional<ConfigTable<const IRoomConfig*>> Rooms;
    std::optional<std::vector<const QuestConfig*>> ListedQuests;
};

ConfigManager::ConfigManager(std::shared_ptr<const IConfigStorage> configs,
                             std::shared_ptr<const IConfigStorage> languages,
                             std::optional<std::set<std::string>> allowedTables)
    : _configStorage(std::move(configs)),
      _languageStorage(std::move(languages)),
      _allowedTables(std::move(allowedTables)),
      _caches(std::make_unique<Caches>()) {}

ConfigManager::~ConfigManager() {
    // The check lets a temporary manager, such as the one of the audit, go away without clearing
    // the shared instance of another.
    if (IConfig::ConfigManagerInstance == this) IConfig::ConfigManagerInstance = nullptr;
}

void ConfigManager::InitializeLocalizationDictionary(const std::string& localizationFileName) {
    const bool isDeveloper = localizationFileName == "xx";
    // The developer language has no file of its own name: "xx" reads the file "dev", and its
    // letters are masked at each lookup.
    const std::string name = isDeveloper ? "dev" : localizationFileName;
    const std::string path = std::string(ConfigsPath) + name;
    // The storage is asked for the bare name; the longer path serves the error messages.
    const auto text = Required(_languageStorage, "The storage of language files").ReadTextFile(name);
    if (!text) throw Error("Localization file with path " + path + " wasn't found");

    const Json document = ParseObjectFile(path, *text);
    // Parsing and conversion finish before the assignment, and the flag follows it. If either
    // throws, the former dictionary and its flag stay in force together.
    _localizationDictionary = InFile(path, [&] { return ReadJson<OrderedMap<std::string, std::string>>(document); });
    _isDeveloperLocalization = isDeveloper;
}

std::string ConfigManager::Localize(std::string_view key) const {
    const auto& dictionary = Required(_localizationDictionary, "The localization dictionary");
    // Masking happens on the way out, so the dictionary keeps the real texts.
    if (_isDeveloperLocalization) return MaskLetters(dictionary.At(key));
    if (const auto* text = dictionary.Find(key)) return *text;
    throw Error("Localization key not found: " + std::string(key));
}

void ConfigManager::CheckRestrictions(const std::string& name) const {
    // Without a list of allowed tables every name passes; an empty list, by contrast, refuses them
    // all.
    if (_allowedTables && !_allowedTables->contains(name))
        throw Error("'" + name + "' configuration is unavailable now");
}

Json ConfigManager::ReadDocument(std::string_view name) const {
    const std::string file(name);
    // Comes before the storage is touched, so a table that is not allowed is refused whether or
    // not its file exists.
    CheckRestrictions(file);
    const auto text = Required(_configStorage, "The storage of config files").ReadTextFile(file);
    if (!text) throw ArgumentNullError(file + ": there is no such config file");
    return ParseObjectFile(name, *text);
}

template <class Content>
const Content& ConfigManager::Load(std::optional<Content>& cache, std::string_view name) const {
    // The content is read into a local and moved into the slot only when complete. A failed read
    // leaves the slot empty, and the next call tries again. Later calls return the same object, so
    // references stay valid as long as the manager does.
    if (!cache) {
        const Json document = ReadDocument(name);
        Content content;
        InFile(name, [&] { ReadContent(document, content, std::string(name)); });
        cache.emplace(std::move(content));
    }
    return *cache;
}

// Makes two functions for each table: the caching getter, and the FindConfigRow specialization
// that finds a row of that type by key through any manager. A file added to the list gets both
// without further code here.
#define WARDWELL_TABLE(Name)                                                                 \
    const ConfigTable<Name##Config>& ConfigManager::Name##Table() const {                    \
        return Load(_caches->Name, Name##Config::ConfigTypeName);                            \
    }                                                                                        \
    template <>                                                                              \
    const Name##Config* FindConfigRow(const IConfigManager& manager, std::string_view key) { \
        return manager.Name##Table().Find(key);                                              \
    }
// A single record has no rows to look up, so it gets just the getter.
#define WARDWELL_SINGLE(Name)                                     \
    const Name##Config& ConfigManager::Name() const {             \
        return Load(_caches->Name, Name##Config::ConfigTypeName); \
    }
WARDWELL_CONFIG_TABLES(WARDWELL_TABLE)
WARDWELL_CONFIG_SINGLES(WARDWELL_SINGLE)
#undef WARDWELL_TABLE
#undef WARDWELL_SINGLE

template <>
const IRoomConfig* FindConfigRow(const IConfigManager& manager, std::string_view key) {
    // The room table stores pointers, so Find yields a pointer to a pointer; it is checked before
    // the inner one is taken.
    const auto* room = manager.RoomTable().Find(key);
    return room ? *room : nullptr;
}

const ConfigTable<const IRoomConfig*>& ConfigManager::RoomTable() const {
    if (!_caches->Rooms) {
        ConfigTable<const IRoomConfig*> rooms;
        const auto combine = [&](const auto& table) {
            // Stores the address of the row inside its own cached table, not a copy. The loop must
            // bind by reference, or the address would be that of a passing local.
            for (const auto& [key, room] : table) rooms.Add(key, &room);
        };
        // Each getter loads its file if needed, so the first call for rooms can read five files
        // and fail for any of them.
        combine(CabinetTable());
        combine(ConstructionFrameTable());
        combine(ReceptionTable());
        combine(ParkingTable());
        combine(ParkingCabinetTable());
        // Filled last, so a failure while combining leaves no partial table behind.
        _caches->Rooms.emplace(std::move(rooms));
    }
    return *_caches->Rooms;
}

void ConfigManager::ReadEveryFile() const {
// The getters are called for their side effect of filling the caches; the cast marks the unused
// result as intended.
#define WARDWELL_TABLE(Name) static_cast<void>(Name##Table());
#define WARDWELL_SINGLE(Name) static_cast<void>(Name());
    WARDWELL_CONFIG_TABLES(WARDWELL_TABLE)
    WARDWELL_CONFIG_SINGLES(WARDWELL_SINGLE)
#undef WARDWELL_TABLE
#undef WARDWELL_SINGLE
    static_cast<void>(RoomTable());
}

const std::vector<const QuestConfig*>& ConfigManager::QuestList() const {
    if (!_caches->ListedQuests) {
        // Gives null for a quest whose view is of another kind. Such quests are left out, which
        // also makes the dereference in the sort valid.
        const auto view = [](const QuestConfig* quest) { return quest->View.As<QuestViewCommonConfig>(); };
        std::vector<const QuestConfig*> quests;
        for (const auto& [key, quest] : QuestTable())
            if (view(&quest)) quests.push_back(&quest);
        // Stable, so quests of equal order keep their sequence from the table: A with 2, B with 1
        // and C with 1 come out as B, C, A.
        std::ranges::stable_sort(quests, {}, [&](const QuestConfig* quest) { return view(quest)->Order; });
        _caches->ListedQuests = std::move(quests);
    }
    return *_caches->ListedQuests;
}

} // namespace wardwell
