/*
 * Both client install steps do nothing and leave the container as they found it.
 */
#include "app/startup/installers/installers.h"
#include "base/container.h"

namespace wardwell {

void ClientInstaller::InstallTo([[maybe_unused]] Container& container) {}

void ClientInstaller::AddScriptContexts([[maybe_unused]] Container& container) {}

} // namespace wardwell
