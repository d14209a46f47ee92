/*
 * Writes a leg as one line of text, with the duration taken as finish minus start: 250 less 100
 * gives 150.
 */
#include "model/units/movement.h"

#include "base/format.h"
#include "base/numeric.h"

namespace wardwell {

std::string Movement::ToString() const {
    return Format("A {0}, B {1}, Duration {2}, Start {3}, Finish {4}", WayPointA, WayPointB,
                  WrappingSubtract(FinishAt, StartAt), StartAt, FinishAt);
}

} // namespace wardwell
