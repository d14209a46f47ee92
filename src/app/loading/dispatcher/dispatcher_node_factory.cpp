/*
 * Turns a loading record into the step that runs it by trying one node type after another: a
 * dynamic cast to the node's RecordType decides, and the first match is returned. Queues and
 * callbacks receive the factory that is making them, so their children come back through the same
 * one. A record that nothing matches is an error.
 */
#include "app/loading/dispatcher/dispatcher_node_factory.h"

#include "app/loading/content_update/config_unpack_node.h"
#include "app/loading/content_update/config_web_download_node.h"
#include "app/loading/content_update/server_handshake_node.h"
#include "app/loading/steps/bt_decorators.h"
#include "app/loading/steps/bt_queue.h"
#include "app/loading/steps/bt_waits.h"
#include "app/services/ads/ads_nodes.h"
#include "base/format.h"
#include "base/log.h"
#include "base/type_name.h"

namespace wardwell {

namespace {

// Services that are not lazy pass through as they are.
template <class Service>
Service&& Unwrapped(Service&& service) {
    return std::forward<Service>(service);
}

// Overload resolution prefers this one for a Lazy lvalue, so a node's constructor gets the service
// itself.
template <class Service>
Service& Unwrapped(Lazy<Service>& service) {
    return *service;
}

/// Null when the record is not of the kind that `Node` runs.
template <class Node, class... Services>
BtNodePtr TryMakeNode(const BtDataPtr& data, Services&&... services) {
    auto record = std::dynamic_pointer_cast<const typename Node::RecordType>(data);
    // The services are unwrapped only in the branch that matched, so a failed try dereferences no
    // Lazy.
    return record ? std::make_unique<Node>(std::move(record), Unwrapped(services)...) : nullptr;
}

BtNodePtr TryMakeParentNode(const BtDataPtr& data, IBtNodeFactory& children, IBtAnalytics& analytics) {
    if (auto node = TryMakeNode<BtQueue>(data, children, &analytics)) return node;
    return TryMakeNode<BtCallbackDecorator>(data, children);
}

} // namespace

void DispatcherAnalytics::TrackEvent(std::string_view message) {
    Log::Info(Format("LoaderAnalytics: {0}", message));
}

BtNodePtr DispatcherNodeFactory::Create(const BtDataPtr& data) {
    const auto& record = Required(data, "A loading step's data");
    if (auto node = TryMakeParentNode(data, *this, _analytics)) return node;
    if (auto node = TryMakeNode<BtTrigger>(data)) return node;
    if (auto node = TryMakeNode<BtConditional>(data, *this)) return node;
    if (auto node = TryMakeNode<BtDelay>(data, _time)) return node;
    if (auto node = TryMakeNode<AdsLoadWaitNode>(data, _ads, _windows, _configManager, _time)) return node;
    if (auto node = TryMakeNode<AdsShowNode>(data, _ads)) return node;
    if (auto node = TryMakeNode<ServerHandshakeNode>(data, _contentUpdate)) return node;
    if (auto node = TryMakeNode<ConfigWebDownloadNode>(data, _contentUpdate)) return node;
    if (auto node = TryMakeNode<ConfigUnpackNode>(data, _contentUpdate)) return node;
    throw Error(Format("Failed to resolve Node for Data {0}", TypeName(typeid(record))));
}

// Other kinds go to the inner factory, which gives itself to a conditional, so a conditional's
// child is made by the inner factory and not by this one.
BtNodePtr HookDispatcherNodeFactory::Create(const BtDataPtr& data) {
    if (auto node = TryMakeParentNode(data, *this, _inner.Analytics())) return node;
    return _inner.Create(data);
}

} // namespace wardwell
