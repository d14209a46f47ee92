#pragma once

#include "app/loading/dispatcher/loading_errors.h"
#include "app/loading/steps/bt_cancellation.h"
#include "app/loading/steps/bt_node.h"

namespace wardwell {

/// A step whose work goes on in callbacks, and whose failure is thrown at its next turn.
template <class Record>
class CancellableNode : public BtNode<Record> {
public:
    void Process() override { _cancellation.ThrowIfCancelled(); }

protected:
    using BtNode<Record>::BtNode;

    const BtCancellationSource& Cancellation() const { return _cancellation; }
    template <class Kind>
    void CancelWith() const {
        _cancellation.CancelWithException(std::make_exception_ptr(Kind()));
    }

private:
    BtCancellationSource _cancellation{std::make_exception_ptr(UserCancelError())};
};

} // namespace wardwell
