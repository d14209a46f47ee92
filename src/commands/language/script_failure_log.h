#pragma once

#include <exception>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace wardwell {

/// Tells the log of the scripts that failed while the game ran: once for each script and reason, however often they
/// fail, since a script that fails may run again at every step.
class ScriptFailureLog {
public:
    /// How many reasons are told for one script; after them, its failures go unsaid.
    static constexpr std::size_t MaxReasons = 8;

    void Report(std::string_view script, const std::exception_ptr& error);

private:
    /// The reasons told so far for each script, with their numbers left out: an overdraft names the balance, and it is
    /// the same reason whatever the balance.
    std::map<std::string, std::set<std::string>> _told;
};

} // namespace wardwell
