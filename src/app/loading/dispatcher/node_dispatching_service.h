/*
 * Requests enter through a buffer, become entries that pair a request with its step, and leave the
 * queue when the step completes or throws, or on Dispose. Start hooks this work to the frame and
 * Dispose unhooks it. The two concrete services differ in their buffer and in the default handler
 * for failures.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/clock/update_frame_service.h"
#include "app/loading/dispatcher/dispatching_buffers.h"
#include "app/loading/dispatcher/dispatching_error_handlers.h"

namespace wardwell {

/// Each frame, makes steps of all buffered requests and gives one turn to the newest: an older step waits for every
/// newer one to end.
class NodeDispatchingServiceBase {
public:
    static constexpr const char* ServiceName = "LoaderService";

    /// A request with the step that was made for it.
    struct DispatchingEntry {
        DispatchingDataEntry Entry;
        // Constness of the entry does not reach the step, so Process can be called through an
        // EntryPtr.
        BtNodePtr Node;
    };
    using EntryPtr = std::shared_ptr<const DispatchingEntry>;

    void Start();
    /// Drops the queued steps without calling back.
    void Dispose();
    /// Oldest first.
    const std::vector<EntryPtr>& Queue() const { return _queue; }

protected:
    NodeDispatchingServiceBase(IBtNodeFactory& nodeFactory, IDispatchingErrorHandler& defaultErrorHandler,
                               DispatchingServiceBufferBase& buffer, UpdateFrameService::IFactory& hookFactory)
        : _nodeFactory(nodeFactory),
          _defaultErrorHandler(defaultErrorHandler),
          _buffer(buffer),
          _hookFactory(hookFactory) {}
    // Not virtual, so protected: a service is not deleted through its base.
    ~NodeDispatchingServiceBase() = default;

private:
    void FetchBuffer();
    void ProcessEntry();
    void Retire(const EntryPtr& entry);
    void Fail(const DispatchingDataEntry& entry, const std::exception_ptr& error);

    IBtNodeFactory& _nodeFactory;
    IDispatchingErrorHandler& _defaultErrorHandler;
    DispatchingServiceBufferBase& _buffer;
    UpdateFrameService::IFactory& _hookFactory;
    // The back is the entry that gets the turn.
    std::vector<EntryPtr> _queue;
    // Null before Start and after Dispose.
    std::unique_ptr<UpdateFrameService> _hook;
};

// The exact parameter types keep the two services' buffers and handlers from being mixed up.
class NodeDispatchingServiceMain final : public NodeDispatchingServiceBase {
public:
    NodeDispatchingServiceMain(IBtNodeFactory& nodeFactory, DispatchingUiErrorHandler& errorHandler,
                               DispatchingServiceBufferMain& buffer, UpdateFrameService::IFactory& hookFactory)
        : NodeDispatchingServiceBase(nodeFactory, errorHandler, buffer, hookFactory) {}
};

// Failures show nothing unless the request brings its own handler, but they are still logged.
class NodeDispatchingServiceBackground final : public NodeDispatchingServiceBase {
public:
    NodeDispatchingServiceBackground(IBtNodeFactory& nodeFactory, DispatchingErrorHandlerDummy& errorHandler,
                                     DispatchingServiceBufferBackground& buffer,
                                     UpdateFrameService::IFactory& hookFactory)
        : NodeDispatchingServiceBase(nodeFactory, errorHandler, buffer, hookFactory) {}
};

} // namespace wardwell
