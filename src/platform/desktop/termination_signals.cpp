#include "platform/desktop/termination_signals.h"

#include <atomic>
#include <csignal>

namespace wardwell {

namespace {

std::atomic<bool> terminationRequested = false;

} // namespace

void CatchTerminationSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { terminationRequested = true; });
    // A closed pipe or a file-size limit is a failed write, not a reason to die unsaved.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool TerminationRequested() {
    return terminationRequested;
}

} // namespace wardwell
