#pragma once

#include <cstdint>

namespace wardwell {

class UnitView;

/// Finds the figure that stands for a unit of the model.
class IUnitFinder {
public:
    static constexpr std::int64_t NoUnit = -1;

    virtual ~IUnitFinder() = default;

    /// Null for a unit that is not shown. Do not keep the view: it is reused when its unit has left.
    virtual UnitView* TryFindUnit(std::int64_t unitId) const = 0;
};

} // namespace wardwell
