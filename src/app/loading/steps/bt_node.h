#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace wardwell {

/// Says what a step is to do. A factory turns it into the step.
class IBtData {
public:
    virtual ~IBtData() = default;
    virtual std::string Name() const = 0;
};

using BtDataPtr = std::shared_ptr<const IBtData>;

/// Long work that starts when it is made and goes on in small parts, until it is complete or throws.
class IBtNode {
public:
    virtual ~IBtNode() = default;

    virtual const IBtData& Data() const = 0;
    virtual float Progress() const { return 0; }
    virtual bool IsComplete() const = 0;
    virtual void Process() = 0;
    /// Takes back what the step has under way or on screen. It may be called twice.
    virtual void Dispose() {}
};

using BtNodePtr = std::unique_ptr<IBtNode>;

class IBtNodeFactory {
public:
    virtual ~IBtNodeFactory() = default;
    virtual BtNodePtr Create(const BtDataPtr& data) = 0;
};

/// Hears how a queue of steps gets on.
class IBtAnalytics {
public:
    virtual ~IBtAnalytics() = default;
    virtual void TrackEvent(std::string_view message) = 0;
};

/// How a step ended.
struct BtResult {
    bool HasError = false;
    std::exception_ptr Error;

    static BtResult Success() { return {}; }
    static BtResult CreateWithError(std::exception_ptr error) { return {true, std::move(error)}; }
};

/// What most steps share: their record, and a flag that is set once.
template <class Record>
class BtNode : public IBtNode {
public:
    using RecordType = Record;
    using RecordPtr = std::shared_ptr<const Record>;

    const Record& Data() const final { return *_data; }
    bool IsComplete() const final { return _isComplete; }

protected:
    explicit BtNode(RecordPtr data) : _data(std::move(data)) {}
    void Complete() { _isComplete = true; }

private:
    RecordPtr _data;
    bool _isComplete = false;
};

} // namespace wardwell
