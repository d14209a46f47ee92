#pragma once

#include <exception>
#include <memory>

namespace wardwell {

/// The listening end of a cancellation. One that is made without a source is never cancelled.
class BtCancellation {
public:
    static BtCancellation None() { return {}; }

    bool IsCancelled() const { return _state && _state->IsCancelled; }
    void ThrowIfCancelled() const;

private:
    friend class BtCancellationSource;

    struct State {
        bool IsCancelled = false;
        std::exception_ptr Error;
    };

    std::shared_ptr<State> _state;
};

/// Stops a step from outside, with the error that the step then fails with. Copies are one and the same source.
class BtCancellationSource {
public:
    explicit BtCancellationSource(std::exception_ptr cancelError = nullptr);

    const BtCancellation& Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void ThrowIfCancelled() const { _token.ThrowIfCancelled(); }

    void Cancel() const;
    void CancelWithException(std::exception_ptr error) const;

private:
    BtCancellation _token;
};

} // namespace wardwell
