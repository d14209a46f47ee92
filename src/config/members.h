#pragma once

// The families of config members. What a member derives from its JSON is worked out when it is first read and then
// kept; a read that fails keeps nothing, and so fails again. A derived value is read like a property: `price.Amount()`.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/error.h"
#include "base/field_reader.h"
#include "base/json_fwd.h"
#include "config/config_files.h"
#include "config/i_config.h"

namespace wardwell {

/// A config record inside another, such as a price. The JSON null leaves it at its defaults, as the null does other
/// members; a table's row is read with `ReadRecord`, which has no such default.
template <ReadableRecord T>
requires std::derived_from<T, IConfig>
void ReadValue(const Json& json, T& record, ReadContext& context) {
    if (!IsNull(json)) ReadRecord(json, record, context);
}

/// The row of `Row`'s table with this key; null when there is none.
template <class Row>
const Row* FindConfigRow(const IConfigManager& manager, std::string_view key) = delete;

#define WARDWELL_TABLE(Name) \
    template <>              \
    const Name##Config* FindConfigRow(const IConfigManager& manager, std::string_view key);
WARDWELL_CONFIG_TABLES(WARDWELL_TABLE)
WARDWELL_TABLE(IRoom)
#undef WARDWELL_TABLE

/// The key of a row of another table. It is a string, and empty when the JSON has none.
template <class Row>
class Id : public std::string {
public:
    Id() = default;
    Id(std::string key) : std::string(std::move(key)) {}

    /// Null for an empty id and for one that no row has.
    const Row* Resolve() const {
        if (!_row) _row = empty() ? nullptr : FindConfigRow<Row>(SharedConfigManager(), *this);
        return *_row;
    }

private:
    mutable std::optional<const Row*> _row;
};

/// Keys of rows of another table. It is the list of strings as written.
template <class Row>
class IdList : public std::vector<std::string> {
public:
    IdList() = default;
    IdList(std::vector<std::string> keys) : std::vector<std::string>(std::move(keys)), _isSet(true) {}

    /// The rows in list order, without the ids that lead nowhere. Fails when the JSON has no such list.
    const std::vector<const Row*>& Resolve() const {
        if (_rows) return *_rows;
        if (!_isSet) ThrowMissing("A config's list of ids");
        std::vector<const Row*> rows;
        for (const auto& key : *this)
            if (const Row* row = Id<Row>(key).Resolve()) rows.push_back(row);
        return _rows.emplace(std::move(rows));
    }

private:
    bool _isSet = false;
    mutable std::optional<std::vector<const Row*>> _rows;
};

/// The file and row that a member came from, for the errors of its first read. Null outside a config file.
using ConfigPlace = std::shared_ptr<const std::string>;

/// A whole number of any size, written as a string such as "1.5e3".
class BigNumber {
public:
    /// Fails when the number is absent or malformed.
    const BigInteger& operator()() const;
    bool IsSet() const { return _value || _text; }

    friend void ReadValue(const Json& json, BigNumber& number, ReadContext& context);

private:
    ConfigPlace _place;
    mutable std::optional<std::string> _text;
    mutable std::optional<BigInteger> _value;
};

/// A list of big numbers, of which the empty strings are left out.
class BigNumberList {
public:
    /// Fails when the list is absent or a number is malformed.
    const std::vector<BigInteger>& operator()() const;

    friend void ReadValue(const Json& json, BigNumberList& list, ReadContext& context);

private:
    ConfigPlace _place;
    mutable std::optional<std::vector<std::string>> _texts;
    mutable std::optional<std::vector<BigInteger>> _values;
};

/// A localization key. Its text is looked up on every read, so that it follows the language.
class LocalizedText {
public:
    std::string operator()() const;
    const std::string& Key() const { return _key; }

    friend void ReadValue(const Json& json, LocalizedText& text, ReadContext& context);

private:
    std::string _key;
};

/// A command object, or a literal such as the `true` of a restriction that always holds, kept as JSON for the command
/// language. Its address stays the same for the life of its row.
class RawCommand {
public:
    /// Null when the JSON has none.
    const Json* Get() const { return _json.get(); }
    const Json& operator*() const { return Required(_json, "A config's command"); }
    explicit operator bool() const { return _json != nullptr; }

    friend void ReadValue(const Json& json, RawCommand& command, ReadContext& context);

private:
    std::shared_ptr<const Json> _json;
};

/// Makes an empty config of the named kind; null for a kind that the member does not accept.
using ConfigKindFactory = std::shared_ptr<IConfig> (*)(std::string_view kind);

template <class... Kinds>
std::shared_ptr<IConfig> MakeConfigKind(std::string_view kind) {
    std::shared_ptr<IConfig> config;
    (void)((kind == Kinds::ConfigTypeName && (config = std::make_shared<Kinds>())) || ...);
    return config;
}

/// One config whose kind is the name of the first property of its JSON object.
class PolymorphicConfig {
public:
    /// Null when the member is absent, empty or of a kind that it does not accept.
    const IConfig* operator()() const;

    /// The config when it is a `T`, else null.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>((*this)());
    }

    friend void ReadValue(const Json& json, PolymorphicConfig& member, ReadContext& context);

protected:
    explicit PolymorphicConfig(ConfigKindFactory make) : _make(make) {}

private:
    void Convert(ReadContext& context) const;

    ConfigKindFactory _make;
    ConfigPlace _place;
    mutable std::shared_ptr<const Json> _json;
    mutable std::shared_ptr<const IConfig> _config;
};

/// A list of configs, each of the kind that the first property of its JSON object names.
class PolymorphicConfigList {
public:
    /// The configs of accepted kinds in order; empty when the member is absent. A null body gives a null entry.
    const std::vector<const IConfig*>& operator()() const;

    /// The first config that is a `T`; null when there is none.
    template <class T>
    const T* First() const {
        for (const IConfig* config : (*this)())
            if (const T* found = dynamic_cast<const T*>(config)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> all;
        for (const IConfig* config : (*this)())
            if (const T* found = dynamic_cast<const T*>(config)) all.push_back(found);
        return all;
    }

    friend void ReadValue(const Json& json, PolymorphicConfigList& member, ReadContext& context);

protected:
    explicit PolymorphicConfigList(ConfigKindFactory make) : _make(make) {}

private:
    void Convert(ReadContext& context) const;

    ConfigKindFactory _make;
    ConfigPlace _place;
    mutable std::shared_ptr<const Json> _json;
    mutable std::vector<std::shared_ptr<const IConfig>> _owned;
    mutable std::vector<const IConfig*> _configs;
};

/// A polymorphic member that accepts these kinds.
template <class... Kinds>
struct OneOf : PolymorphicConfig {
    OneOf() : PolymorphicConfig(&MakeConfigKind<Kinds...>) {}
};

/// A polymorphic list that accepts these kinds.
template <class... Kinds>
struct ListOf : PolymorphicConfigList {
    ListOf() : PolymorphicConfigList(&MakeConfigKind<Kinds...>) {}
};

/// Whether the table that an id points into has a key.
using ConfigKeyTest = bool (*)(const IConfigManager& manager, std::string_view key);

template <class Row>
bool HasConfigRow(const IConfigManager& manager, std::string_view key) {
    return FindConfigRow<Row>(manager, key) != nullptr;
}

std::string ReadId(const Json& json, ConfigKeyTest exists, ReadContext& context);
std::optional<std::vector<std::string>> ReadIds(const Json& json, ConfigKeyTest exists, ReadContext& context);

template <class Row>
void ReadValue(const Json& json, Id<Row>& id, ReadContext& context) {
    id = ReadId(json, &HasConfigRow<Row>, context);
}

template <class Row>
void ReadValue(const Json& json, IdList<Row>& list, ReadContext& context) {
    if (auto keys = ReadIds(json, &HasConfigRow<Row>, context)) list = std::move(*keys);
}

} // namespace wardwell
