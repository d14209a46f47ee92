/*
 * Picks a look for a figure through its appearance holder. One component draws from a set chosen
 * by name whenever it is asked, the other draws once, at its start, from all parts of the holder's
 * config.
 */
#include "world/views/appearance/random_appearance.h"

#include <algorithm>

#include "base/log.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void AppearanceSet::Read(FieldReader& read) {
    read("setName", SetName)("appearances", Appearances);
}

void RandomAppearance::Read(FieldReader& read) {
    read("appearance", _appearance)("sets", _sets);
}

void RandomAppearance::ApplyAppearanceSet(std::string_view setName) {
    // When two sets share a name, the earlier in the list wins.
    if (const auto set = std::ranges::find(_sets, setName, &AppearanceSet::SetName); set != _sets.end())
        ApplyAppearanceSet(*set);
    else
        Log::Error(Object().Name() + " Can't find appearance set " + std::string(setName));
}

void RandomAppearanceSimple::Read(FieldReader& read) {
    read("appearance", _appearance);
}

void RandomAppearanceSimple::Start() {
    _appearance->ShowOneOf(Required(_appearance->Config(), "appearance config").Parts());
}

} // namespace wardwell
