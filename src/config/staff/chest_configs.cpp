/*
 * Fills chest rows and their loot entries; the five modifier types inherit one Read from their
 * base, so only their type tells what `Value` changes.
 */
#include "config/staff/chest_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void IChestLootEntryModConfig::Read(FieldReader& read) {
    read("value", Value);
}

void ChestLootEntryConfig::Read(FieldReader& read) {
    read("grade", Grade)("weight", Weight)("modifiers", Modifiers);
}

void ChestConfig::Read(FieldReader& read) {
    read("key", Key)("cardsCount", CardsCount)("lootDefinitions", LootDefinitions)("onOpenCommands", OnOpenCommands);
    read("nameId", NameId)("view", View);
}

} // namespace wardwell
