/*
 * Binds the keys of the quest data to struct members: a pack lists its quests by id, and a quest
 * nests its criterion, completion mode, hints, target and view. Ids are only stored at this stage;
 * the accessors in the header turn them into pointers later. A member without a matching `read`
 * call is not filled here.
 */
#include "config/quests/quest_configs.h"

#include "base/field_reader.h"

namespace wardwell {

void QuestAutoCompleteOptionsConfig::Read(FieldReader& read) {
    read("checkNoWindowOpen", CheckNoWindowOpen);
}

void QuestWindowTargetCabinetConfig::Read(FieldReader& read) {
    read("targetCabinetType", TargetCabinetType);
}

void QuestWindowTargetRoomConfig::Read(FieldReader& read) {
    read("targetRoomType", TargetRoomType);
}

void QuestMarketingWindowTargetConfig::Read(FieldReader& read) {
    read("marketingWindowType", MarketingWindowType);
}

void QuestCameraTargetConfig::Read(FieldReader& read) {
    read("cameraTargetId", CameraTargetId)("cameraZoom", CameraZoom);
}

void QuestWindowTargetConfig::Read(FieldReader& read) {
    read("windowTargetType", WindowTargetType);
}

void QuestViewCommonConfig::Read(FieldReader& read) {
    read("order", Order)("forceBooleanProgress", ForceBooleanProgress)("nameLocId", NameLocId);
    read("descriptionId", DescriptionId)("imageIcon", ImageIcon)("rewardMoneyId", RewardMoneyId);
    read("rewardMoneyAmount", RewardMoneyAmount);
}

void QuestConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("analyticsKey", AnalyticsKey)("criteria", Criteria);
    // `AutoComplete` and `QuestTarget` each take one kind from a fixed set, while `Hints` may mix
    // several kinds in one list.
    read("autoComplete", AutoComplete)("hints", Hints)("questTarget", QuestTarget)("completeBonus", CompleteBonus);
    read("additionalBonuses", AdditionalBonuses)("view", View);
}

void QuestPackConfig::Read(FieldReader& read) {
    read("key", Key)("title", Title)("quests", Quests);
}

} // namespace wardwell
