/*
 * Runs entries in order, making each step only when the one before it is done and disposed. A null
 * _step marks the end of the list, and _stepData names the step to blame when something throws.
 */
#include "app/loading/steps/bt_queue.h"

#include "base/format.h"

namespace wardwell {

BtQueueData& BtQueueData::Add(BtQueueEntry entry) {
    _entries.push_back(std::move(entry));
    return *this;
}

BtQueue::BtQueue(RecordPtr data, IBtNodeFactory& factory, IBtAnalytics* analytics)
    : BtNode(std::move(data)), _factory(factory), _analytics(analytics) {
    // An empty queue, or one whose steps are all complete when made, is complete before its first
    // turn.
    FetchNextStep(0);
}

void BtQueue::Process() {
    try {
        ProcessStep();
    } catch (...) {
        // This clears _step but not _stepData, which the error below still needs.
        Dispose();
        if (!_stepData) throw;
        const auto cause = std::current_exception();
        TrackStep("Error " + ErrorMessage(cause));
        throw BTCollectionError(
            Format("BTQueueProcessor {0} failed step {1}: {2}", Data().Name(), _stepData->Name(), ErrorMessage(cause)),
            _stepData, cause);
    }
}

void BtQueue::Dispose() {
    if (const auto step = std::move(_step)) step->Dispose();
}

void BtQueue::ProcessStep() {
    // One turn can cover several steps: if A completes in Process and B when made, C gets its
    // first Process in the same call.
    while (_step) {
        if (!_step->IsComplete()) _step->Process();
        if (!_step->IsComplete()) return;
        TrackStep("is completed on Process");
        FetchNextStep(_index + 1);
    }
    Complete();
}

void BtQueue::FetchNextStep(std::size_t start) {
    for (_index = start;; ++_index) {
        InitializeStep();
        if (!_step) return Complete();
        if (!_step->IsComplete()) return;
        TrackStep("is completed on Start");
    }
}

void BtQueue::InitializeStep() {
    Dispose();
    _stepData = nullptr;
    if (_index >= Data().Entries().size()) return;
    const auto& data = Data().Entries()[_index].Data;
    Track("Take next step " + Required(data, "A queued step's data").Name());
    // Set before Create, so that an error from the factory during Process is put down to this
    // step.
    _stepData = data;
    _step = _factory.Create(data);
}

void BtQueue::Track(const std::string& message) const {
    if (_analytics) _analytics->TrackEvent(message);
}

void BtQueue::TrackStep(const std::string& news) const {
    Track("Step [" + _stepData->Name() + "] " + news);
}

} // namespace wardwell
