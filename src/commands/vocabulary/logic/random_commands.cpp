/*
 * Lets chance decide what a script runs or which number it gets. The weighted commands evaluate
 * the "chances" list into weights, draw an index in proportion to them and use that index in the
 * parallel lists of items. Every draw goes through the shared random provider, so the order of
 * draws matters to whatever it gives next.
 */
#include "commands/vocabulary/logic/random_commands.h"

#include <numeric>
#include <optional>
#include <vector>

#include "base/format.h"
#include "base/numeric.h"
#include "model/scripting/random_provider.h"

namespace wardwell {
namespace {

constexpr std::int64_t CertainChance = 1'000'000;

using Weights = std::vector<std::int64_t>;

Weights ReadWeights(const Arguments& arguments) {
    Weights weights;
    for (const auto& chance : arguments.List("chances"))
        weights.push_back(arguments.EvaluateEntry(chance)->AsInteger());
    return weights;
}

std::int64_t TotalWeight(const Weights& weights) {
    // DrawByWeight repeats these partial sums in the same order with plain addition, which relies
    // on this checked pass having gone first.
    return std::accumulate(weights.begin(), weights.end(), std::int64_t{0}, CheckedAdd<std::int64_t>);
}

/// The first index whose running total exceeds the draw; there is one whenever the total is positive.
std::optional<std::size_t> DrawByWeight(const Weights& weights, IRandomProvider& random) {
    const auto draw = random.Random(TotalWeight(weights));
    std::int64_t running = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        running += weights[index];
        // With weights 2, 0 and 3, draws 0 and 1 give index 0 and draws 2 to 4 give index 2. A
        // zero weight does not raise the total, so it is never picked.
        if (running > draw) return index;
    }
    return std::nullopt;
}

const ExpressionPtr& EntryForWeight(const ExpressionList& list, std::size_t index) {
    // Lists match the weights by position, and a list that is too short fails only when a missing
    // place is drawn.
    if (index >= list.size()) throw ArgumentOutOfRangeError(Format("A list has no entry for weight {0}", index));
    return list[index];
}

} // namespace

VarPtr ChanceCommand::Run(const Arguments& arguments) const {
    const auto chance = arguments.Integer("value");
    // A value of 250'000 runs the command one time in four.
    if (_randomProvider.Random(CertainChance) < chance) arguments.Evaluate("command");
    return NullVar::Instance();
}

VarPtr WeightCommand::Run(const Arguments& arguments) const {
    if (const auto index = DrawByWeight(ReadWeights(arguments), _randomProvider)) {
        arguments.EvaluateEntry(EntryForWeight(arguments.List("items"), *index));
    }
    return NullVar::Instance();
}

VarPtr RestrictionWeightCommand::Run(const Arguments& arguments) const {
    auto weights = ReadWeights(arguments);
    const auto& restrictions = arguments.List("restrictions");
    const auto& items = arguments.List("items");
    const auto& elseItems = arguments.List("elseItems");

    while (TotalWeight(weights) > 0) {
        // The loop condition guarantees a positive total, so the draw yields an index and can be
        // dereferenced.
        const auto index = *DrawByWeight(weights, _randomProvider);
        const auto& restriction = EntryForWeight(restrictions, index);
        const bool passes = !restriction || arguments.EvaluateEntry(restriction)->AsBoolean();
        if (const auto& item = EntryForWeight(passes ? items : elseItems, index)) {
            arguments.EvaluateEntry(item);
            break;
        }
        // Zeroing keeps the other indexes in step with the lists. With weights 1, 1 and 2 and the
        // last place empty, the next draw is an even one between the first two. A drawn weight is
        // positive, so the loop runs out of weights if every drawn place is empty.
        weights[index] = 0;
    }
    return NullVar::Instance();
}

VarPtr RndRangeCommand::Run(const Arguments& arguments) const {
    // Reading the first bound into a local fixes the order of evaluation, which C++ leaves open
    // between the arguments of one call. It matters when the bounds are themselves random.
    const auto min = arguments.Integer("command1");
    return IntegerVar::Of(_randomProvider.RandomRange(min, arguments.Integer("command2")));
}

} // namespace wardwell
