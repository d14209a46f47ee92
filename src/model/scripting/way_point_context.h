/*
 * Carries a way point's name and the player's units to a spawning script. Code that holds an
 * IFactory supplies only the name; the factory adds the unit container it was built with.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "model/scripting/context_object.h"

namespace wardwell {

class UnitContainer;

/// Tells a spawning script where its units are to appear.
struct WayPointContext {
    class IFactory;
    class Factory;

    static constexpr std::string_view ContextName = ContextNames::WayPoint;

    std::string WayPointName;
    // Borrowed, so the container must outlive the context. The type is qualified because the
    // member has the same name.
    wardwell::UnitContainer& UnitContainer;
};

class WayPointContext::IFactory {
public:
    virtual ~IFactory() = default;
    virtual WayPointContext Create(std::string wayPointName) const = 0;
};

/// Makes contexts over the player's units.
class WayPointContext::Factory final : public WayPointContext::IFactory {
public:
    explicit Factory(wardwell::UnitContainer& unitContainer) : _unitContainer(unitContainer) {}

    WayPointContext Create(std::string wayPointName) const override {
        return {std::move(wayPointName), _unitContainer};
    }

private:
    // Each context created refers to this same container, not to a copy.
    wardwell::UnitContainer& _unitContainer;
};

} // namespace wardwell
