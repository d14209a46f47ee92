/*
 * A source and its tokens share one State, so a cancellation through any copy reaches all of them
 * at their next check.
 */
#include "app/loading/steps/bt_cancellation.h"

#include "base/error.h"

namespace wardwell {

void BtCancellation::ThrowIfCancelled() const {
    if (!IsCancelled()) return;
    if (_state->Error) std::rethrow_exception(_state->Error);
    throw Error("BtCancellationSource default exception");
}

BtCancellationSource::BtCancellationSource(std::exception_ptr cancelError) {
    _token._state = std::make_shared<BtCancellation::State>(BtCancellation::State{false, std::move(cancelError)});
}

// Keeps the error given to the constructor, while CancelWithException replaces it.
void BtCancellationSource::Cancel() const {
    _token._state->IsCancelled = true;
}

void BtCancellationSource::CancelWithException(std::exception_ptr error) const {
    *_token._state = {true, std::move(error)};
}

} // namespace wardwell
