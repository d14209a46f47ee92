/*
 * Builds script commands as JSON and runs them on the fixture hospital. Call wraps a name and its
 * arguments into one command, Script reads that into a RawCommand, and Eval executes it within Act
 * and hands back its value. Tests derive from ScriptedHospital and begin with StartWith, which
 * merges their tables before the game starts.
 */
#pragma once

#include <string>

#include "base/field_reader.h"
#include "base/json.h"
#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "model/scripting/processor.h"
#include "support/base/throws.h"
#include "support/headless/fixture_hospital.h"

namespace wardwell {

/// A command object.
inline Json Call(const std::string& name, Json arguments = Json::object(), const std::string& context = "user") {
    // Overwrites a context among the arguments; they came by value, so the caller's object stays
    // as it was.
    arguments["context"] = context;
    return {{name, std::move(arguments)}};
}

inline RawCommand Script(const Json& command) {
    RawCommand script;
    ReadContext context;
    ReadValue(command, script, context);
    return script;
}

/// The fixture hospital, for tests that run scripts and player actions on it.
class ScriptedHospital : public ::testing::Test, public FixtureHospital {
protected:
    // An override of AddBindings is reached only if the callback runs after the derived object is
    // built.
    ScriptedHospital() : FixtureHospital("{}", [this](Container& container) { AddBindings(container); }) {}

    virtual void AddBindings(Container&) {}

    void StartWith(std::string_view moreTables = "{}") {
        Configs.Storage->Merge(moreTables);
        Start();
    }

    VarPtr Eval(const Json& command) {
        VarPtr result;
        Act([&] { result = Get<IProcessor>().ExecuteCommand(Script(command), "test"); });
        return result;
    }
    VarPtr Eval(const std::string& name, Json arguments) { return Eval(Call(name, std::move(arguments))); }

    ICommandHandler& Player() const { return Get<ICommandHandler>(); }
    const IConfigManager& Tables() const { return Configs.Manager; }
    BigInteger Soft() const { return Money("soft"); }
    BigInteger Hard() const { return Money("hard"); }
};

} // namespace wardwell
