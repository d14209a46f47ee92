/*
 * Binds the helpers that handle, format and log errors, in two separate groups, so that the basic
 * set can be installed without the one for loading and saving.
 */
#include "app/diagnostics/exception_handlers_container.h"
#include "base/container.h"
#include "startup/installers/installers.h"

namespace wardwell {

void DiagnosticsServiceInstaller::InstallTo(Container& container) {
    container.BindEach<WatchHandlersCache, PreloaderExceptionHandlersContainer, ExceptionsContextsFactory,
                       WatchEntryFactory>();
    container.Bind<ExceptionContextFormatter, IExceptionContextFormatter>();
    // The choice of logger behind IDiagnosticsLogger is made here.
    container.Bind<ConsoleLogger, IDiagnosticsLogger>();
}

void DiagnosticsServiceExtensionsInstaller::InstallTo(Container& container) {
    container.BindEach<GameSaveExceptionsHandlerContainer, GameEntityFactoryHandlersContainer>();
}

} // namespace wardwell
