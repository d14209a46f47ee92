#pragma once

#include <array>
#include <string_view>

namespace wardwell {

/// The names under which a script finds its context objects.
namespace ContextNames {
inline constexpr std::string_view Global = "global";
inline constexpr std::string_view Client = "client";
inline constexpr std::string_view User = "user";
inline constexpr std::string_view Unit = "unit";
inline constexpr std::string_view WayPoint = "wayPoint";
inline constexpr std::string_view Analytics = "analytics";
inline constexpr std::string_view Camera = "camera";
inline constexpr std::string_view UI = "ui";
/// Every name that some run offers.
inline constexpr std::array All{Global, Client, User, Unit, WayPoint, Analytics, Camera, UI};
} // namespace ContextNames

/// A borrowed object of any type for a command to act on. It is found again only under the very type it was given as.
class ContextObject {
public:
    template <class T>
    static ContextObject Of(T& object) {
        return ContextObject(&object, &TypeTag<T>);
    }

    /// The object, or nullptr when it is not a `T`.
    template <class T>
    T* As() const {
        return _type == &TypeTag<T> ? static_cast<T*>(_object) : nullptr;
    }

private:
    // Unlike `typeid`, the address of a tag also tells apart types that are only forward-declared.
    template <class T>
    static inline char TypeTag = 0;

    ContextObject(void* object, const char* type) : _object(object), _type(type) {}

    void* _object;
    const char* _type;
};

} // namespace wardwell
