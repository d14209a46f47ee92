#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/container.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace wardwell {

/// A component as templates know it.
struct ComponentKind {
    std::unique_ptr<Component> (*Make)(Container&) = nullptr;
    /// The field that a bare value sets, as in `"Text": "Hello"`; empty when there is none.
    std::string MainField;
};

/// The components that templates may name.
class ComponentRegistry {
public:
    /// The container fills the parameters of `T`'s constructor. A name that is taken is a DuplicateKeyError.
    template <class T>
    void Add(std::string name, std::string mainField = {}) {
        _kinds.Add(std::move(name), {&Make<T>, std::move(mainField)});
    }
    const ComponentKind* Find(std::string_view name) const { return _kinds.Find(name); }

    /// For tools that show a template without the game behind it.
    void SkipUnknown() { _skipsUnknown = true; }
    bool SkipsUnknown() const { return _skipsUnknown; }

private:
    template <class T>
    static std::unique_ptr<Component> Make(Container& container) {
        return container.Instantiate<T>();
    }

    OrderedMap<std::string, ComponentKind> _kinds;
    bool _skipsUnknown = false;
};

} // namespace wardwell
