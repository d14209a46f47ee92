/*
 * Tracks which parts of a figure are shown, as a list of names that are looked up in its config.
 * ShowPart adds a name and activates its object, HideAll empties the list and deactivates the
 * parts, and the operations that change the look are built from these two.
 */
#include "world/views/appearance/appearance_holder.h"

#include <algorithm>

#include "engine/templates/template_fields.h"
#include "world/views/appearance/cosmetic_random.h"

namespace wardwell {

void AppearanceConfig::Read(FieldReader& read) {
    for (const auto& child : Object().Children()) _parts.emplace_back(*child);
    read("parts", _parts)("root", _root);
}

void NextAppearence::Read(FieldReader& read) {
    read("nextAppearances", NextAppearances);
}

void AppearanceHolder::Read(FieldReader& read) {
    _config = Object().Get<AppearanceConfig>();
    read("config", _config);
}

SceneObject* AppearanceHolder::FindPart(std::string_view partName) const {
    if (!_config) return nullptr;
    for (const auto& part : _config->Parts())
        if (part->Name() == partName) return part.Get();
    return nullptr;
}

void AppearanceHolder::ShowPart(std::string_view partName) {
    if (std::ranges::count(_activeParts, partName) > 0) return;
    _activeParts.emplace_back(partName);
    if (SceneObject* part = FindPart(partName)) part->SetActive(true);
}

void AppearanceHolder::HideAll() {
    if (!_config) return;
    _activeParts.clear();
    for (const auto& part : _config->Parts()) part->SetActive(false);
}

void AppearanceHolder::ShowOneOf(const AppearanceParts& candidates) {
    HideAll();
    // An empty list of candidates leaves the parts hidden.
    if (!candidates.empty()) ShowPart(_random.Pick(candidates)->Name());
}

void AppearanceHolder::TransferTo(AppearanceHolder& other) const {
    other.HideAll();
    for (const auto& partName : _activeParts) other.ShowPart(partName);
}

void AppearanceHolder::ShowNextParts() {
    // Collected in full before HideAll, which empties the list of names being walked here.
    AppearanceParts followers;
    for (const auto& partName : _activeParts) {
        const SceneObject* part = FindPart(partName);
        const auto* next = part ? part->Get<NextAppearence>() : nullptr;
        if (next && !next->NextAppearances.empty()) followers.push_back(_random.Pick(next->NextAppearances));
    }
    if (followers.empty()) return;
    // One follow-up is enough to replace the whole look: with A and B shown and a follower C for A
    // alone, C ends up shown and B is hidden as well.
    HideAll();
    for (const auto& part : followers) ShowPart(part->Name());
}

} // namespace wardwell
