/*
 * Two steps that end on a condition tested in Process: a deadline fixed when the step is made, or
 * a result that arrives through a link.
 */
#include "app/loading/steps/bt_waits.h"

namespace wardwell {

BtDelay::BtDelay(RecordPtr data, const ITimeSource& time)
    : BtNode(std::move(data)), _time(time), _completeAt(time.UtcNow() + Data().Delay) {}

void BtDelay::Process() {
    Data().CancellationToken.ThrowIfCancelled();
    if (_time.UtcNow() >= _completeAt) Complete();
}

BtTrigger::BtTrigger(RecordPtr data) : BtNode(std::move(data)) {
    // A link that already holds its result completes the step or throws here, during construction.
    Process();
}

void BtTrigger::Process() {
    const auto& link = Required(Data().Result, "A trigger's result link");
    if (!link.HasValue()) return;
    const auto& result = link.Value();
    if (!result.HasError) return Complete();
    if (!result.Error) ThrowMissing("The error of a failed trigger");
    std::rethrow_exception(result.Error);
}

} // namespace wardwell
