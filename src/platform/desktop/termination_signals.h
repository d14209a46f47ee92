#pragma once

namespace wardwell {

/// From now on SIGINT, SIGTERM and SIGHUP ask the app to close, where they would have killed it.
void CatchTerminationSignals();
bool TerminationRequested();

} // namespace wardwell
