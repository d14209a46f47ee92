/*
 * Keeps a finder for each pair of service type and consumer, and builds a shared service when its
 * finder first runs. Building may lead back into `Find` for constructor parameters, so a
 * dependency built on the way enters `_owned` before the service that asked for it. `_building`
 * holds the chain of types under construction, for detecting cycles and for error messages.
 */
#include "base/container.h"

#include <algorithm>
#include <string>

#include "base/error.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "base/type_name.h"

namespace wardwell {
namespace {

// Keys are pointer types, so the star is dropped from the name.
std::string NameOf(std::type_index key) {
    return ReplaceAll(TypeName(key), "*", "");
}

std::string DescribeChain(const std::vector<std::type_index>& building, std::type_index last) {
    std::string chain;
    for (const auto type : building) chain += NameOf(type) + " -> ";
    return chain + NameOf(last);
}

} // namespace

Container::~Container() {
    // Destroys from the back, since a vector's own destructor promises no order.
    while (!_owned.empty()) {
        const auto last = std::move(_owned.back());
        _owned.pop_back();
    }
}

void Container::Add(std::type_index type, std::type_index consumer, Finder find) {
    _bindings.insert_or_assign({type, consumer}, std::move(find));
}

void Container::AddShared(std::type_index type, std::function<std::shared_ptr<void>()> make) {
    Add(type, KeyOf<void>(), [this, type, make = std::move(make), made = static_cast<void*>(nullptr)]() mutable {
        if (made) return made;
        // If A needs B and B needs A, the message ends in "A -> B -> A".
        if (std::ranges::find(_building, type) != _building.end())
            throw InvalidOperationError("Circular dependency: " + DescribeChain(_building, type));
        _building.push_back(type);
        // Also runs when `make` throws, so a failed build leaves no type behind in the chain.
        const ScopeExit done([this] { _building.pop_back(); });
        auto service = make();
        if (!service) ThrowMissing(NameOf(type));
        made = service.get();
        _owned.push_back(std::move(service));
        return made;
    });
}

void* Container::Find(std::type_index type, std::type_index consumer) {
    auto binding = _bindings.find({type, consumer});
    // Without a binding for this consumer, the general one under `void` answers.
    if (binding == _bindings.end()) binding = _bindings.find({type, KeyOf<void>()});
    if (binding == _bindings.end())
        throw InvalidOperationError("Nothing is bound for " + DescribeChain(_building, type));
    return binding->second();
}

} // namespace wardwell
