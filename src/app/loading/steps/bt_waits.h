#pragma once

#include <chrono>

#include "app/loading/steps/bt_cancellation.h"
#include "app/loading/steps/bt_node.h"
#include "app/loading/steps/links.h"
#include "platform/time_source.h"

// Steps that do nothing but wait.
namespace wardwell {

struct BtDelayData final : IBtData {
    BtDelayData(std::string name, std::chrono::milliseconds delay, BtCancellation cancellationToken = {})
        : Delay(delay), CancellationToken(std::move(cancellationToken)), _name(std::move(name)) {}
    std::string Name() const override { return _name; }

    std::chrono::milliseconds Delay;
    BtCancellation CancellationToken;

private:
    std::string _name;
};

/// Waits for real time to pass.
class BtDelay final : public BtNode<BtDelayData> {
public:
    BtDelay(RecordPtr data, const ITimeSource& time);

    void Process() override;

private:
    const ITimeSource& _time;
    UtcTime _completeAt;
};

struct BtTriggerData final : IBtData {
    using Deferred = LinkImmutableDeferred<BtResult>;

    BtTriggerData(std::string name, std::shared_ptr<const ILink<BtResult>> result)
        : Result(std::move(result)), _name(std::move(name)) {}
    /// Makes the link as well, and gives it to the caller, who ends the wait by assigning to it.
    BtTriggerData(std::string name, std::shared_ptr<Deferred>* result)
        : BtTriggerData(std::move(name), *result = std::make_shared<Deferred>()) {}
    std::string Name() const override { return _name; }

    std::shared_ptr<const ILink<BtResult>> Result;

private:
    std::string _name;
};

/// Waits for someone to supply its result.
class BtTrigger final : public BtNode<BtTriggerData> {
public:
    explicit BtTrigger(RecordPtr data);

    void Process() override;
};

} // namespace wardwell
