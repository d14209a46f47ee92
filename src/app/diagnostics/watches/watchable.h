#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/format.h"
#include "base/type_name.h"

namespace wardwell {

class Watchable;

/// The value of one watched member at the moment of a dump.
struct WatchData {
    std::string MemberName;
    std::string MemberType;
    /// What is shown unless `Nested` has watched members of its own.
    std::string Text;
    const Watchable* Nested = nullptr;
};

/// The watched members of one class, in the order in which they are shown.
class ContainerWatchHandler {
public:
    using IWatchHandler = std::function<WatchData(const Watchable&)>;

    /// Watches a field, or a method without parameters.
    template <class Value, class Owner>
    ContainerWatchHandler& AddMember(std::string name, Value Owner::*member) {
        _members.push_back([name = std::move(name), member](const Watchable& object) {
            return Describe(name, std::invoke(member, static_cast<const Owner&>(object)));
        });
        return *this;
    }
    const std::vector<IWatchHandler>& GetMembers() const { return _members; }

private:
    template <class Value>
    static WatchData Describe(const std::string& name, const Value& value) {
        if constexpr (std::is_constructible_v<FormatArgument, Value> && !std::is_pointer_v<Value>) {
            return {name, TypeName(typeid(Value)), Format("{0}", value)};
        } else if constexpr (std::is_enum_v<Value>) {
            return {name, TypeName(typeid(Value)), Format("{0}", static_cast<std::int64_t>(value))};
        } else if constexpr (requires { *value; }) {
            const auto declared = TypeName(typeid(std::remove_cvref_t<decltype(*value)>));
            return value ? Describe(name, *value) : WatchData{name, declared, "NULL"};
        } else if constexpr (std::is_base_of_v<Watchable, Value>) {
            return {name, TypeName(typeid(Value)), TypeName(typeid(value)), &value};
        } else {
            return {name, TypeName(typeid(Value)), TypeName(typeid(value))};
        }
    }

    std::vector<IWatchHandler> _members;
};

/// An object that can be dumped into an error as its context.
class Watchable {
public:
    virtual ~Watchable() = default;
    /// Adds the class's own watched members and then calls its base. Asked once for each class.
    virtual void DeclareWatches(ContainerWatchHandler&) const {}
};

} // namespace wardwell
