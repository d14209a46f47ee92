/*
 * Runs JSON commands through the script processor and checks their results, error messages, limits
 * and contexts. Small builders assemble the commands, Eval runs one, and the script parameter
 * "counter" records which branches really ran. A deliberately unknown command sits wherever
 * evaluation must not reach, so lazy evaluation is proved by the absence of an error. Tests that
 * depend on chance replace the random provider with a queue of prepared draws.
 */
#include <deque>
#include <fstream>
#include <limits>
#include <sstream>

#include "commands/language/command_table.h"
#include "commands/language/processor.h"
#include "commands/scripted_hospital.h"
#include "support/base/log_recorder.h"
#include "support/base/paths.h"

namespace wardwell {
namespace {

constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
constexpr auto Smallest = std::numeric_limits<std::int64_t>::min();

Json Int(std::int64_t value) {
    return Call("integer", {{"value", value}});
}
Json Big(const std::string& value) {
    return Call("bigInteger", {{"value", value}});
}
// Fits the commands that take exactly two operands, named command1 and command2.
Json Pair(const std::string& name, Json first, Json second) {
    return Call(name, {{"command1", first}, {"command2", second}});
}
Json Items(const std::string& name, std::vector<Json> items) {
    return Call(name, {{"items", items}});
}
// Leaves a trace that tests can add up, since a command's result alone does not show what else
// ran.
Json Count(std::int64_t step) {
    return Call("addParameterValue", {{"parameterId", "counter"}, {"value", step}});
}
// Building this is harmless; it fails once it is evaluated, with "No function [noSuchCommand]
// found".
const Json Broken = Call("noSuchCommand");

using Interpreter = ScriptedHospital;

TEST_F(Interpreter, EvaluatesLogicAndArithmetic) {
    StartWith();
    // An empty "and" is true and an empty "or" is false. Null items are skipped, and both stop at
    // the first item that settles the result, before Broken. An "if" runs its branch but yields
    // nothing, so even Int(1) gives an empty text. The counter is 0, so "counted" fails, and an
    // empty restriction id counts as fulfilled.
    const std::pair<Json, std::string> cases[] = {
        {Items("and", {}), "true"},
        {Items("and", {true, nullptr, false, Broken}), ""},
        {Items("or", {}), ""},
        {Items("or", {false, nullptr, 1, Broken}), "true"},
        {Call("not", {{"command", false}}), "true"},
        {Call("if", {{"condition", true}, {"command", Int(1)}, {"elseCommand", Broken}}), ""},
        {Call("if", {{"condition", false}, {"command", Broken}}), ""},
        {Call("hasContext", {{"contextName", "analytics"}}), "true"},
        {Call("hasContext", {{"contextName", "unit"}}), ""},
        {Pair("equal", Int(5), Big("5")), "true"},
        {Pair("greater", Big("100000000000000000000"), Int(Largest)), "true"},
        {Pair("greater", Int(5), Int(5)), ""},
        {Pair("greaterOrEqual", Int(5), Int(5)), "true"},
        {Pair("lesser", Int(4), Big("5")), "true"},
        {Pair("equalString", Items("or", {}), Call("nothing")), "true"},
        {Pair("equalString", "a", Call("string", {{"value", "A"}})), ""},
        {Call("range", {{"min", 1}, {"max", 3}, {"command", 3}}), "true"},
        {Call("range", {{"min", 1}, {"max", 3}, {"command", 0}}), ""},
        {Pair("sum", Largest, 1), std::to_string(Smallest)},
        {Pair("minus", 2, "5"), "-3"},
        {Pair("mult_", 6, 7), "42"},
        {Pair("rndRange_", 3, 3), "3"},
        {Call("executeRestriction", {{"restrictionId", ""}}), "true"},
        {Call("restriction",
              {{"restrictionId", "counted"}, {"invertRestriction", false}, {"command", 1}, {"elseCommand", 2}}),
         "2"},
        {Call("restriction", {{"restrictionId", "counted"}, {"invertRestriction", true}, {"command", 1}}), "1"},
        {Call("restriction", {{"restrictionId", ""}, {"invertRestriction", true}, {"command", 1}}), ""},
        {ParseJson(R"({"integer": {"value": 1, "context": "global"}, "ignored": 2})"), "1"},
    };
    // Results are compared as text, in which false and nothing are both empty and true is "true".
    // A sum past the largest integer wraps to the smallest.
    for (const auto& [command, text] : cases) EXPECT_EQ(Eval(command)->AsString(), text) << command;
}

TEST_F(Interpreter, ComparesIntegersByTheirTrueOrder) {
    StartWith();
    // Lists the comparisons that hold for a pair, each name followed by a space, so a single
    // string shows all five answers.
    const auto holding = [&](std::int64_t a, std::int64_t b) {
        std::string names;
        for (const std::string name : {"lt", "lte", "eq", "gte", "gt"})
            if (Eval(name, {{"a", a}, {"b", b}})->AsBoolean()) names += name + " ";
        return names;
    };
    // Comparing by subtraction would fail here: the smallest integer minus 1 wraps to the largest,
    // which looks positive.
    EXPECT_EQ(holding(Smallest, 1), "lt lte ");
    EXPECT_EQ(holding(7, 7), "lte eq gte ");
    EXPECT_EQ(holding(Largest, -1), "gte gt ");
}

TEST_F(Interpreter, NamesWhatIsWrongWithAScript) {
    StartWith(R"({"bonus": {"empty": {}}})");
    // Each text is a part of the expected message. The cases go from malformed JSON through
    // contexts and arguments to failures inside a command. In the "weight" case entry 0 has weight
    // 0, so the draw must land on entry 1, for which there is no item.
    const std::pair<Json, std::string> cases[] = {
        {Json::object(), "Failed to parse command: {}"},
        {ParseJson(R"({"nothing": 1})"), "must be a JSON object"},
        {ParseJson(R"({"all": {"context": "global", "items": [[]]}})"), "JSON object or a JSON value"},
        {ParseJson(R"({"nothing": {}})"), "names no context"},
        {Call("noSuchCommand", Json::object(), "unit"), "No context [unit] found"},
        {Broken, "No function [noSuchCommand] found"},
        {Call("getMoney", Json::object(), "global"), "Invalid context"},
        {Call("hasIllness"), "Invalid context"},
        {Call("getMoney"), "lacks the argument [moneyId]"},
        {Pair("equal", Int(1), 1), "Cant compare"},
        {Pair("lesser", 1, 1), "LesserCommand failed: "},
        {Pair("sum", Big("1"), 1), "Cast is forbidden"},
        {Pair("rndRange_", 2, 1), "No random number"},
        {Call("weight", {{"chances", {0, 1}}, {"items", {1}}}), "no entry for weight 1"},
        {Call("executeRestriction", {{"restrictionId", "x"}}), "No restriction [x] found"},
        {Call("executeBonus", {{"bonusId", "x"}}), "ExecuteBonusCommand failed: no bonus [x] found"},
        {Call("executeBonus", {{"bonusId", "empty"}}), "[empty] has no command"},
        {Call("repeatBonus"), "key [bonusId] not exists"},
        {Call("repeatBonus", {{"bonusId", "count"}}), "[count] key not exists!"},
        {Call("repeatBonus", {{"bonusId", "count"}, {"count", 0}}), "[count] can not be less or equal 0!"},
    };
    for (const auto& failure : cases) EXPECT_ERROR(Eval(failure.first), Error, failure.second);
}

TEST_F(Interpreter, KeepsWhatRanBeforeAFailure) {
    StartWith();
    const auto thrice = Call("repeatBonus", {{"bonusId", "count"}, {"count", 3}});
    // The bonus has counted to 3 before Broken fails. Nothing is rolled back and Count(10) is not
    // reached, so the counter is neither 0 nor 13.
    EXPECT_THROW(Eval(Items("all", {thrice, nullptr, Broken, Count(10)})), Error);
    EXPECT_EQ(Parameter("counter"), 3);
}

TEST_F(Interpreter, StopsScriptsThatLeadBackToThemselves) {
    // Four kinds of script lead back to themselves: a bonus directly, a bonus through the room it
    // builds, a restriction, and a quest through its own reward.
    Json tables;
    tables["bonus"]["loop"]["command"] = Items("all", {Count(1), Call("executeBonus", {{"bonusId", "loop"}})});
    tables["bonus"]["rebuild"]["command"] = Call("addReception", {{"receptionId", "cursed"}});
    tables["reception"]["cursed"] = ParseJson(
        R"({"roomTypeId": "reception_hall", "rooms": [], "components": [{"roomBornBonus": {"bonusId": "rebuild"}}]})");
    tables["restriction"]["mirror"]["command"] = Call("executeRestriction", {{"restrictionId", "mirror"}});
    tables["quest"]["again"]["completeBonus"] = Call("completeQuest", {{"questId", "again"}});
    StartWith(WriteJson(tables));

    // A restriction is part of the running command, so its failure reaches the caller.
    EXPECT_ERROR(Eval("executeRestriction", {{"restrictionId", "mirror"}}), Error, "[mirror] is nested");
    // A room's and a quest's bonus are scripts of their own, which the game runs while it is played.
    const LogRecorder log;
    RunBonus("rebuild");
    Eval("addQuest", {{"questId", "again"}});
    Eval("completeQuest", {{"questId", "again"}});
    // The quest counts as completed although its reward failed.
    EXPECT_FALSE(Eval("isQuestActive", {{"questId", "again"}})->AsBoolean());
    EXPECT_THAT(log.Errors, ::testing::ElementsAre(::testing::HasSubstr("[rebuild] is nested deeper than 256"),
                                                   ::testing::HasSubstr("[questReward-again] is nested")));
    // The failures above have not used up any of the depth.
    EXPECT_ERROR(RunBonus("loop"), Error, "[loop] is nested");
    // Each level adds 1 before it descends, so exactly 256 levels ran and the next was refused. A
    // lower number would mean that an earlier failure had not given its depth back.
    EXPECT_EQ(Parameter("counter"), 256);
}

TEST_F(Interpreter, StopsScriptsThatWouldOverflowTheStackOrTakeForEver) {
    // Each round of this bonus nests 240 "not" commands and one executeBonus, 241 in all. Nine
    // rounds make 2169, so the limit of 2048 commands strikes long before that of 256 nested
    // scripts.
    Json deep = Call("executeBonus", {{"bonusId", "deep"}});
    for (int level = 0; level < 240; ++level) deep = Call("not", {{"command", std::move(deep)}});
    Json tables;
    tables["bonus"]["deep"]["command"] = std::move(deep);
    tables["bonus"]["idle"]["command"] = Call("nothing");
    StartWith(WriteJson(tables));

    EXPECT_ERROR(RunBonus("deep"), Error, "nested deeper than 2048 commands");
    // The repeated bonus does nothing and nests nothing, so it takes a limit on the number of runs
    // to stop it. The short repeat afterwards shows that this count starts afresh with each
    // script.
    EXPECT_ERROR(Eval("repeatBonus", {{"bonusId", "idle"}, {"count", 2'147'483'647}}), Error, "[idle] is one of more");
    EXPECT_NO_THROW(Eval("repeatBonus", {{"bonusId", "idle"}, {"count", 3}}));
}

/// Rolls the numbers that a test lines up.
class LoadedDice : public Interpreter, public IRandomProvider {
protected:
    std::deque<int> Draws;

    void AddBindings(Container& container) override { container.BindInstance<IRandomProvider>(*this); }
    std::int64_t Random(std::int64_t max) override { return RandomRange(0, max); }
    std::int64_t RandomRange(std::int64_t min, std::int64_t max) override {
        // Drawing more often than a test has prepared throws from at().
        const int draw = Draws.at(0);
        Draws.pop_front();
        // The upper bound is exclusive, except that a draw equal to min is accepted, which covers
        // an empty range such as a total weight of 0.
        EXPECT_TRUE(draw == min || draw < max);
        return draw;
    }
};

TEST_F(LoadedDice, DrawByWeight) {
    StartWith();
    // The chance succeeds if the draw is below its value: 499 counts, 500 does not.
    const auto chance = Call("chance", {{"value", 500}, {"command", Count(1)}});
    // The weights add up to 5. Draws 0 and 1 fall to the first item and 2 to 4 to the third; the
    // second has weight 0 and cannot be hit.
    const auto weight = Call("weight", {{"chances", {2, 0, 3}}, {"items", {Count(1), Broken, Count(3)}}});
    // A null restriction counts as fulfilled, so draw 2 runs Count(3). Draw 0 hits an entry whose
    // restriction fails and whose else item is null; that entry then drops out, and a second draw
    // of 0 yields Count(2).
    const auto guarded = Call("restrictionWeight", {{"chances", {1, 1, 1}},
                                                    {"restrictions", {false, false, nullptr}},
                                                    {"items", {Broken, Broken, Count(3)}},
                                                    {"elseItems", {nullptr, Count(2), Broken}}});
    // The restriction holds but its item is null: nothing runs, the else item is left alone, and
    // no second draw follows.
    const auto barren =
        Call("restrictionWeight",
             {{"chances", {5}}, {"restrictions", {true}}, {"items", {nullptr}}, {"elseItems", {Broken}}});
    const struct {
        Json Command;
        std::deque<int> Draws;
        int Counted;
    } cases[] = {{chance, {499}, 1},
                 {chance, {500}, 0},
                 {weight, {1}, 1},
                 {weight, {2}, 3},
                 {Call("weight", {{"chances", {0, 0}}}), {0}, 0},
                 {guarded, {2}, 3},
                 {guarded, {0, 0}, 2},
                 {barren, {4}, 0}};
    for (const auto& [command, draws, counted] : cases) {
        const auto before = Parameter("counter");
        Draws = draws;
        Eval(command);
        EXPECT_EQ(Parameter("counter") - before, counted) << command;
        // Leftover numbers would mean that fewer draws were made than the case expects.
        EXPECT_TRUE(Draws.empty()) << command;
    }
}

TEST_F(Interpreter, LabelsRunsAndSharesTheirContexts) {
    StartWith(
        R"({"restriction": {"seesExtra": {"command": {"hasContext": {"context": "extra", "contextName": "camera"}}}}})");
    auto& processor = Get<Processor>();
    int camera = 0;
    // The default context has to be added before the configuration is taken, because the script
    // looks for the camera through that configuration.
    processor.AddDefaultContext(ContextNames::Camera, ContextObject::Of(camera));
    auto config = processor.GetDefaultConfig();
    config.AddContext("extra", camera);

    const auto nested = Script(Call("executeRestriction", {{"restrictionId", "seesExtra"}}));
    // The restriction needs "extra" although it is run by another command, so this passes only if
    // a nested script inherits the caller's contexts. Without the configuration the same command
    // fails below.
    EXPECT_TRUE(processor.ExecuteCommand(nested, "", &config)->AsBoolean());
    processor.Execute(&Tables().BonusTable().At("count"), &config);
    using ::testing::Pair;
    // The Pair of the testing library hides this file's own helper of that name within the test.
    EXPECT_THAT(config.StatisticData(), ::testing::ElementsAre(Pair("context", "none"), Pair("bonus_key", "count")));
    EXPECT_ERROR(processor.ExecuteCommand(nested, ""), Error, "No context [extra] found");

    // The casts choose the overload. A null bonus is simply nothing to do, whereas a null
    // restriction has no answer to give and throws.
    EXPECT_NO_THROW(processor.Execute(static_cast<const BonusConfig*>(nullptr)));
    EXPECT_THROW(processor.Execute(static_cast<const RestrictionConfig*>(nullptr)), NullReferenceError);
    // This comes last, because scripts that use the user context can no longer run afterwards.
    processor.SetDefaultGameContext(nullptr);
    EXPECT_ERROR(RunBonus("count"), Error, "No context [user] found");
}

TEST_F(Interpreter, CanBuildEveryCommandAndTheManualListsIt) {
    StartWith();
    std::stringstream manual;
    manual << std::ifstream(SourcePath("docs/commands.md")).rdbuf();

    auto& table = Get<CommandTable>();
    // A new command has to be added to this count and to the manual.
    EXPECT_EQ(table.Names().size(), 108u);
    for (const auto& name : table.Names()) {
        EXPECT_NE(table.Find(name), nullptr);
        // The backticks keep a name from being found inside a longer one, as "restriction" would
        // be in "restrictionWeight".
        EXPECT_NE(manual.str().find("`" + name + "`"), std::string::npos) << name;
    }
}

} // namespace
} // namespace wardwell
