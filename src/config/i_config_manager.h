#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "config/config_files.h"

namespace wardwell {

/// Rows by key, in the order of the file.
template <class Row>
using ConfigTable = OrderedMap<std::string, Row>;

/// The single access to the game's content. Each file is read when it is first asked for.
class IConfigManager {
public:
    virtual ~IConfigManager() = default;

    /// The text of a localization key in the current language.
    virtual std::string Localize(std::string_view key) const = 0;

    // One getter for each file of config_files.h: `CabinetTable()`, `Constant()` and so on.
#define WARDWELL_TABLE(Name) virtual const ConfigTable<Name##Config>& Name##Table() const = 0;
#define WARDWELL_SINGLE(Name) virtual const Name##Config& Name() const = 0;
    WARDWELL_CONFIG_TABLES(WARDWELL_TABLE)
    WARDWELL_CONFIG_SINGLES(WARDWELL_SINGLE)
#undef WARDWELL_TABLE
#undef WARDWELL_SINGLE

    /// The cabinets, construction frames, receptions, parkings and parking cabinets, in that order.
    virtual const ConfigTable<const IRoomConfig*>& RoomTable() const = 0;
};

/// The manager as the presentation sees it.
class IConfigManagerExtended : public IConfigManager {
public:
    /// The quests that have a common view, in display order.
    virtual const std::vector<const QuestConfig*>& QuestList() const = 0;
    /// Reads every file that has not been read yet, as its first use would; the failure of the first that cannot be
    /// read is thrown.
    virtual void ReadEveryFile() const = 0;
};

} // namespace wardwell
