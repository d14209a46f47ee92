/*
 * Wraps one step in another. A callback wrapper makes its step at once and reports how it ended; a
 * conditional waits for its first turn, asks the condition, and only then makes the step. Null
 * arguments are refused on construction, so later code dereferences them unchecked.
 */
#include "app/loading/steps/bt_decorators.h"

#include "base/error.h"

namespace wardwell {

namespace {

template <class T>
T StepArgument(T argument, const char* name) {
    if (!argument) throw ArgumentNullError(name);
    return argument;
}

} // namespace

BtCallbackData::BtCallbackData(BtDataPtr innerData, std::function<void(const BtResult&)> callback)
    : InnerData(StepArgument(std::move(innerData), "innerData")),
      Callback(StepArgument(std::move(callback), "callback")) {}

BtCallbackDecorator::BtCallbackDecorator(std::shared_ptr<const BtCallbackData> data, IBtNodeFactory& factory)
    : _data(std::move(data)) {
    // The step may complete or fail while it is being made, so the callback can run before this
    // constructor ends.
    Attempt([&] { _inner = StepArgument(factory.Create(_data->InnerData), "innerNode"); });
}

void BtCallbackDecorator::Process() {
    Attempt([&] {
        if (!_inner->IsComplete()) _inner->Process();
    });
}

void BtCallbackDecorator::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        _data->Callback(BtResult::CreateWithError(std::current_exception()));
        // Leaving here also keeps the check below from a null _inner when the factory failed.
        throw;
    }
    // A conditional gives a turn even to a step that was complete from the start.
    if (_inner->IsComplete() && !std::exchange(_isComplete, true)) _data->Callback(BtResult::Success());
}

BtConditionalData::BtConditionalData(std::function<bool()> condition, BtDataPtr childNodeData)
    : Condition(StepArgument(std::move(condition), "condition")),
      ChildNodeData(StepArgument(std::move(childNodeData), "childNodeData")) {}

BtConditional::BtConditional(RecordPtr data, IBtNodeFactory& factory)
    : BtNode(StepArgument(std::move(data), "data")), _factory(factory) {}

void BtConditional::Process() {
    if (!_child) {
        // A condition that does not hold is no failure: the step completes and no child is made.
        if (!Data().Condition()) return Complete();
        _child = StepArgument(_factory.Create(Data().ChildNodeData), "childNode");
    }
    _child->Process();
    if (_child->IsComplete()) Complete();
}

void BtConditional::Dispose() {
    if (_child) _child->Dispose();
}

} // namespace wardwell
