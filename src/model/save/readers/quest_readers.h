/*
 * Gives the load a typed view of the saved quests. The structs declare no fields of their own:
 * each getter reads its value from Data() when called. Control goes down one level at a time, from
 * the container to its entries, from an entry to its criterion and from there to the trigger,
 * which reads the count.
 */
#pragma once

#include "model/save/decoders/quest_decoders.h"
#include "model/save/readers/document_reader.h"

namespace wardwell {

/// Reads a trigger criterion's count.
struct QuestCriteriaCheckerTriggerDecoder_v1 final : DocumentReader<IQuestCriteriaCheckerTriggerDecoder> {
    using DocumentReader::DocumentReader;

    // The enum is written with its namespace because the method of the same name hides it inside
    // this struct.
    wardwell::TriggerLogicType TriggerLogicType() const override {
        return static_cast<wardwell::TriggerLogicType>(Data().DecodeInteger("TriggerLogicType"));
    }
    // An id that decodes to nothing comes back as an empty string, so a caller cannot tell the two
    // apart.
    std::string TriggerId() const override { return Data().DecodeString("TriggerId").value_or(""); }
    BigInteger TriggerCount() const override { return Data().DecodeBigIntegerOrDefault("TriggerCount", 0); }
};
using QuestCriteriaCheckerTriggerDecoderFactory = DecoderFactory<QuestCriteriaCheckerTriggerDecoder_v1>;

/// Reads a criterion's state.
struct QuestCriteriaCheckerDecoder_v1 final : DocumentReader<IQuestCriteriaCheckerDecoder> {
    using DocumentReader::DocumentReader;

    // Recast takes no key, unlike Part: the trigger's fields lie in the criterion's own object,
    // not in a nested one.
    std::unique_ptr<IQuestCriteriaCheckerTriggerDecoder> ConcreteQuestCriteriaCheckerDecoder() const override {
        return Recast<QuestCriteriaCheckerTriggerDecoderFactory>();
    }
};
using QuestCriteriaCheckerDecoderFactory = DecoderFactory<QuestCriteriaCheckerDecoder_v1>;

/// Reads a quest.
struct QuestEntryDecoder_v1 final : DocumentReader<IQuestEntryDecoder> {
    using DocumentReader::DocumentReader;

    std::string QuestId() const override { return ReadKey("QuestId"); }
    std::int64_t StartAt() const override { return ReadTime("StartAt"); }
    bool IsCriteriaMarkedCompleted() const override { return Data().DecodeBool("IsCriteriaMarkedCompleted"); }
    // Gives nullptr for a quest saved without "Criteria", so a caller must test the result before
    // using it.
    std::unique_ptr<IQuestCriteriaCheckerDecoder> DecodeCriteria() const override {
        return Data().Has("Criteria") ? Part<QuestCriteriaCheckerDecoderFactory>("Criteria") : nullptr;
    }
};
using QuestEntryDecoderFactory = DecoderFactory<QuestEntryDecoder_v1>;

/// Reads the list of active quests.
struct QuestContainerDecoder_v1 final : DocumentReader<IQuestContainerDecoder> {
    using DocumentReader::DocumentReader;

    DecoderList<IQuestEntryDecoder> Quests() const override {
        return Parts<QuestEntryDecoderFactory>("QuestContainer");
    }
};
using QuestContainerDecoderFactory = DecoderFactory<QuestContainerDecoder_v1>;

} // namespace wardwell
