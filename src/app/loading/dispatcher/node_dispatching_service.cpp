/*
 * Moves buffered requests into a queue as steps, then runs the step at the back until it completes
 * or throws. Either way the entry leaves the queue and is disposed before its DoneAction runs.
 * Errors from making a step and from running one both end in Fail.
 */
#include "app/loading/dispatcher/node_dispatching_service.h"

#include "app/loading/dispatcher/loading_errors.h"
#include "base/format.h"
#include "base/log.h"
#include "base/type_name.h"

namespace wardwell {

void NodeDispatchingServiceBase::Start() {
    // Fetching first lets a new request take its first turn in the same frame.
    const auto frame = [this] {
        FetchBuffer();
        ProcessEntry();
    };
    _hook = _hookFactory.Create(frame, ServiceName);
}

void NodeDispatchingServiceBase::Dispose() {
    _hook.reset();
    // The queue is already empty when the first step is disposed.
    for (const auto& entry : std::exchange(_queue, {})) entry->Node->Dispose();
}

void NodeDispatchingServiceBase::FetchBuffer() {
    while (const auto entry = _buffer.Pop()) {
        try {
            if (auto node = _nodeFactory.Create(entry->Data))
                _queue.push_back(std::make_shared<DispatchingEntry>(DispatchingEntry{*entry, std::move(node)}));
        } catch (...) {
            // One request that fails here does not hold up the rest of the buffer.
            Fail(*entry, std::current_exception());
        }
    }
}

void NodeDispatchingServiceBase::ProcessEntry() {
    if (_queue.empty()) return;
    // A copy, not a reference: Retire erases the queue's own pointer, and the entry is still
    // needed for DoneAction or Fail.
    const auto newest = _queue.back();
    auto& node = *newest->Node;
    try {
        if (!node.IsComplete()) node.Process();
        if (!node.IsComplete()) return;
        Log::Info(Format("Processed {0}; Type {1}", node.Data().Name(), TypeName(typeid(node.Data()))));
        Retire(newest);
        if (newest->Entry.DoneAction) newest->Entry.DoneAction(BtResult::Success());
    } catch (...) {
        Retire(newest);
        Fail(newest->Entry, std::current_exception());
    }
}

void NodeDispatchingServiceBase::Retire(const EntryPtr& entry) {
    std::erase(_queue, entry);
    entry->Node->Dispose();
}

void NodeDispatchingServiceBase::Fail(const DispatchingDataEntry& entry, const std::exception_ptr& error) {
    // Giving up a wait or closing an ad early is the player's choice, not a fault.
    const auto cause = InnermostError(error);
    if (ErrorIs<UserCancelError>(cause) || ErrorIs<AdsVideoNoReward>(cause))
        Log::Info(ErrorMessage(cause));
    else
        Log::Exception(error);
    // The callback gets the whole error, wrappers included.
    if (entry.DoneAction) entry.DoneAction(BtResult::CreateWithError(error));
    (entry.DispatchingErrorHandler ? *entry.DispatchingErrorHandler : _defaultErrorHandler).HandleError(error);
}

} // namespace wardwell
