#pragma once

#include <functional>

#include "app/loading/steps/bt_node.h"

// Steps that wrap one other step.
namespace wardwell {

struct BtCallbackData final : IBtData {
    BtCallbackData(BtDataPtr innerData, std::function<void(const BtResult&)> callback);
    std::string Name() const override { return InnerData->Name(); }

    BtDataPtr InnerData;
    std::function<void(const BtResult&)> Callback;
};

/// Reports how the wrapped step ended. A failure still goes on to the caller.
class BtCallbackDecorator final : public IBtNode {
public:
    using RecordType = BtCallbackData;

    BtCallbackDecorator(std::shared_ptr<const BtCallbackData> data, IBtNodeFactory& factory);

    const IBtData& Data() const override { return _inner->Data(); }
    float Progress() const override { return _inner->Progress(); }
    bool IsComplete() const override { return _isComplete; }
    void Process() override;
    void Dispose() override { _inner->Dispose(); }

private:
    void Attempt(const std::function<void()>& work);

    std::shared_ptr<const BtCallbackData> _data;
    BtNodePtr _inner;
    bool _isComplete = false;
};

struct BtConditionalData final : IBtData {
    BtConditionalData(std::function<bool()> condition, BtDataPtr childNodeData);
    std::string Name() const override { return {}; }

    std::function<bool()> Condition;
    BtDataPtr ChildNodeData;
};

/// Makes and runs the wrapped step only if a condition holds when its turn comes.
class BtConditional final : public BtNode<BtConditionalData> {
public:
    BtConditional(RecordPtr data, IBtNodeFactory& factory);

    void Process() override;
    void Dispose() override;

private:
    IBtNodeFactory& _factory;
    BtNodePtr _child;
};

} // namespace wardwell
