#pragma once

#include <cstdint>
#include <vector>

#include "app/loading/steps/bt_node.h"
#include "base/error.h"

namespace wardwell {

/// A step of a queue failed. What it threw is the cause.
class BTCollectionError final : public ErrorKind<"BTCollectionError"> {
public:
    BTCollectionError(std::string message, BtDataPtr innerNodeData, std::exception_ptr cause)
        : ErrorKind(std::move(message), std::move(cause)), InnerNodeData(std::move(innerNodeData)) {}

    BtDataPtr InnerNodeData;
};

struct BtQueueEntry {
    BtDataPtr Data;
    std::int64_t Weight = 1;
};

/// Steps to run one after another.
class BtQueueData final : public IBtData {
public:
    explicit BtQueueData(std::string name) : _name(std::move(name)) {}

    std::string Name() const override { return _name; }
    const std::vector<BtQueueEntry>& Entries() const { return _entries; }

    BtQueueData& Add(BtQueueEntry entry);
    BtQueueData& Add(BtDataPtr data, std::int64_t weight = 1) { return Add(BtQueueEntry{std::move(data), weight}); }

private:
    std::string _name;
    std::vector<BtQueueEntry> _entries;
};

/// Makes each step when the one before it is complete, and gives it its first turn at once.
class BtQueue final : public BtNode<BtQueueData> {
public:
    /// `analytics` may be null.
    BtQueue(RecordPtr data, IBtNodeFactory& factory, IBtAnalytics* analytics);

    void Process() override;
    void Dispose() override;

private:
    void ProcessStep();
    void FetchNextStep(std::size_t start);
    void InitializeStep();
    void Track(const std::string& message) const;
    void TrackStep(const std::string& news) const;

    IBtNodeFactory& _factory;
    IBtAnalytics* _analytics;
    BtNodePtr _step;
    BtDataPtr _stepData;
    std::size_t _index = 0;
};

} // namespace wardwell
