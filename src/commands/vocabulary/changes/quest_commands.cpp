/*
 * Starts, cancels, completes and queries quests for scripts, singly or by pack. Activation goes
 * through one helper that skips quests the table lacks, whereas pack lookups are strict: an
 * unknown pack id is an error, and only an empty one means no pack. The commands that remove or
 * migrate a pack run these checks and change no quest.
 */
#include "commands/vocabulary/changes/quest_commands.h"

#include "config/configs.h"
#include "model/game/user_entity.h"
#include "model/quests/quest_container.h"
#include "model/quests/quest_entry.h"

namespace wardwell {
namespace {

/// A quest that the table lacks is passed over.
void ActivateKnownQuest(const UserEntity& user, const std::string& questId, const IConfigManager& configManager,
                        const IQuestEntryFactory& factory) {
    if (const auto* quest = configManager.QuestTable().Find(questId))
        user.QuestContainer().ActivateQuest(factory.Create(*quest));
}

/// Null for an empty id.
const QuestPackConfig* FindQuestPack(const std::string& packId, const IConfigManager& configManager) {
    if (packId.empty()) return nullptr;
    // Find is used instead of At so that the error can name the missing pack.
    const auto* pack = configManager.QuestPackTable().Find(packId);
    if (!pack) throw Error("No quest pack [" + packId + "] found");
    return pack;
}

const QuestPackConfig* FindVersionedQuestPack(const Arguments& arguments, const IConfigManager& configManager) {
    const auto packId = arguments.String("questPackId");
    const auto versionId = arguments.String("versionId");
    const auto* pack = FindQuestPack(packId, configManager);
    // The version is checked only once a pack was found, so with an empty pack id any version id
    // passes.
    if (pack && !configManager.ParameterTable().Contains(versionId))
        throw Error("No quest pack version parameter [" + versionId + "] found");
    return pack;
}

} // namespace

VarPtr AddQuestCommand::Run(UserEntity& user, const Arguments& arguments) const {
    ActivateKnownQuest(user, arguments.String("questId"), _configManager, _service);
    return NullVar::Instance();
}

VarPtr CancelQuestCommand::Run(UserEntity& user, const Arguments& arguments) const {
    user.QuestContainer().CancelQuest(arguments.String("questId"));
    return NullVar::Instance();
}

VarPtr CompleteQuestMetaCommand::Run(UserEntity& user, const Arguments& arguments) const {
    user.QuestContainer().CompleteQuest(arguments.String("questId"));
    return NullVar::Instance();
}

VarPtr IsQuestActiveCommand::Run(UserEntity& user, const Arguments& arguments) const {
    return BooleanVar::Of(user.QuestContainer().IsQuestActive(arguments.String("questId")));
}

VarPtr AddQuestPackCommand::Run(UserEntity& user, const Arguments& arguments) const {
    if (const auto* pack = FindVersionedQuestPack(arguments, _configManager)) {
        // Quests start in the pack's order. If the second of three is missing from the table, the
        // first and third still start.
        for (const auto& questId : pack->Quests) ActivateKnownQuest(user, questId, _configManager, _service);
    }
    return NullVar::Instance();
}

VarPtr RemoveQuestPackCommand::Run(UserEntity&, const Arguments& arguments) const {
    // Called only for the error it throws on an unknown pack; the result is dropped.
    FindQuestPack(arguments.String("questPackId"), _configManager);
    return NullVar::Instance();
}

VarPtr MigrateQuestPackQuestPackCommand::Run(UserEntity&, const Arguments& arguments) const {
    // Also called only for its errors, here covering the version parameter as well as the pack.
    FindVersionedQuestPack(arguments, _configManager);
    return NullVar::Instance();
}

} // namespace wardwell
