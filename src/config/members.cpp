/*
 * Reads config members out of JSON and does the work that they put off. Numbers and polymorphic
 * configs keep their raw text or JSON with the place it came from; the first call of the member
 * converts it, stores the result and drops the raw form. A failed conversion leaves the raw form,
 * so the next call fails too. Under an AuditContext the conversion runs during the read, and
 * unknown kinds and ids without a row give warnings.
 */
#include "config/members.h"

#include "base/field_reader.h"
#include "base/json.h"
#include "base/text.h"
#include "config/audit_context.h"
#include "config/i_config_manager.h"
#include "config/row_context.h"

namespace wardwell {
namespace {

AuditContext* AuditOf(ReadContext& context) {
    return dynamic_cast<AuditContext*>(&context);
}

// Null for a context that carries no place; AtPlace then passes errors on unchanged.
ConfigPlace PlaceOf(ReadContext& context) {
    const auto* row = dynamic_cast<RowContext*>(&context);
    return row ? row->Place : nullptr;
}

/// Does the work that a member left for its first read, so that a failure names the file and the row.
template <class Step>
void AtPlace(const ConfigPlace& place, const Step& step) {
    try {
        step();
    } catch (const Error& error) {
        if (!place) throw;
        // An overflow is rebuilt as an OverflowError, so that a caller can still catch that type;
        // this test has to come before the general ThrowAt.
        if (dynamic_cast<const OverflowError*>(&error)) throw OverflowError(*place + ": " + error.Message());
        FieldReader::ThrowAt(*place, error);
    }
}

/// A copy of a value of the expected type; null for the JSON null.
std::shared_ptr<const Json> KeepJson(const Json& json, Json::value_t type, std::string_view expected) {
    if (json.is_null()) return nullptr;
    if (json.type() != type) ThrowWrongType(json, expected);
    // Conversion can come long after the read, so the member holds its own copy and does not
    // depend on the caller's document.
    return std::make_shared<const Json>(json);
}

/// The config that an object's first property describes; null when it names no accepted kind.
std::shared_ptr<IConfig> ConvertKind(const Json& object, ConfigKindFactory make, ReadContext& context) {
    // For {"locationViewCommon": {"bonusValue": 2}} the factory makes a LocationViewCommonConfig,
    // and the body then sets its BonusValue to 2. Properties after the first are not looked at.
    if (!object.is_object() || object.empty()) return nullptr;
    const auto first = object.begin();
    auto config = make(first.key());
    if (!config) {
        if (auto* audit = AuditOf(context)) audit->Warn("unknown kind " + Quote(first.key()));
    } else if (!first->is_null()) {
        try {
            ReadValue(*first, *config, context);
        } catch (const Error& error) {
            FieldReader::ThrowAt(first.key(), error);
        }
    }
    return config;
}

} // namespace

const IConfigManager& SharedConfigManager() {
    return Required(IConfig::ConfigManagerInstance, "The shared config manager");
}

std::string ReadId(const Json& json, ConfigKeyTest exists, ReadContext& context) {
    std::string key;
    ReadValue(json, key, context);
    if (auto* audit = AuditOf(context); audit && !key.empty() && !exists(audit->Manager, key))
        audit->Warn("the id " + Quote(key) + " leads nowhere");
    return key;
}

std::optional<std::vector<std::string>> ReadIds(const Json& json, ConfigKeyTest exists, ReadContext& context) {
    // Null and [] differ: null leaves an IdList unset, so that its Resolve fails, while [] gives a
    // set list that resolves to no rows.
    if (json.is_null()) return std::nullopt;
    std::vector<std::string> keys;
    ForEachElement(json, [&](const Json& element) { keys.push_back(ReadId(element, exists, context)); });
    return keys;
}

const BigInteger& BigNumber::operator()() const {
    if (!_value) {
        AtPlace(_place, [&] { _value = BigInteger::ParseScientific(Required(_text, "A config's big number")); });
        _text.reset();
    }
    return *_value;
}

void ReadValue(const Json& json, BigNumber& number, ReadContext& context) {
    number._place = PlaceOf(context);
    ReadValue(json, number._text, context);
    if (number._text && AuditOf(context)) number();
}

const std::vector<BigInteger>& BigNumberList::operator()() const {
    if (!_values) {
        // Filled aside, so that a malformed number halfway leaves _values unset. ["10", "", "2e3"]
        // gives 10 and 2000.
        std::vector<BigInteger> values;
        AtPlace(_place, [&] {
            for (const auto& text : Required(_texts, "A config's list of big numbers"))
                if (!text.empty()) values.push_back(BigInteger::ParseScientific(text));
        });
        _values = std::move(values);
        _texts.reset();
    }
    return *_values;
}

void ReadValue(const Json& json, BigNumberList& list, ReadContext& context) {
    list._place = PlaceOf(context);
    ReadValue(json, list._texts, context);
    if (list._texts && AuditOf(context)) list();
}

std::string LocalizedText::operator()() const {
    return SharedConfigManager().Localize(_key);
}

void ReadValue(const Json& json, LocalizedText& text, ReadContext& context) {
    ReadValue(json, text._key, context);
    if (auto* audit = AuditOf(context); audit && !text._key.empty()) audit->Report.TextKeys.insert(text._key);
}

void ReadValue(const Json& json, RawCommand& command, ReadContext& context) {
    if (json.is_array()) ThrowWrongType(json, "a command object or a literal");
    // Shared, so that copies of the member point at the same JSON and its address does not change.
    command._json = json.is_null() ? nullptr : std::make_shared<const Json>(json);
    if (auto* audit = AuditOf(context); audit && command._json)
        audit->Report.Scripts.emplace_back(audit->Place, command._json);
}

const IConfig* PolymorphicConfig::operator()() const {
    // A kept _json means not yet converted; once it is dropped, a null _config is the final
    // answer.
    if (_json) {
        RowContext context(_place);
        AtPlace(_place, [&] { Convert(context); });
    }
    return _config.get();
}

void PolymorphicConfig::Convert(ReadContext& context) const {
    _config = ConvertKind(*_json, _make, context);
    _json.reset();
}

void ReadValue(const Json& json, PolymorphicConfig& member, ReadContext& context) {
    member._place = PlaceOf(context);
    member._json = KeepJson(json, Json::value_t::object, "an object");
    if (member._json && AuditOf(context)) member.Convert(context);
}

const std::vector<const IConfig*>& PolymorphicConfigList::operator()() const {
    if (_json) {
        RowContext context(_place);
        AtPlace(_place, [&] { Convert(context); });
    }
    return _configs;
}

void PolymorphicConfigList::Convert(ReadContext& context) const {
    std::vector<std::shared_ptr<const IConfig>> owned;
    // An unknown kind is skipped, but a null body keeps its position as a null entry. The call of
    // front() is reached only for a non-empty object, since ConvertKind gives null for the rest.
    ForEachElement(*_json, [&](const Json& element) {
        if (auto config = ConvertKind(element, _make, context))
            owned.push_back(element.front().is_null() ? nullptr : std::move(config));
    });
    _owned = std::move(owned);
    // These raw pointers lead to configs that _owned shares, so they stay valid when the member is
    // copied.
    for (const auto& config : _owned) _configs.push_back(config.get());
    _json.reset();
}

void ReadValue(const Json& json, PolymorphicConfigList& member, ReadContext& context) {
    member._place = PlaceOf(context);
    member._json = KeepJson(json, Json::value_t::array, "an array");
    if (member._json && AuditOf(context)) member.Convert(context);
}

} // namespace wardwell
