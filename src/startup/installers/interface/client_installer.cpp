/*
 * Installs the interface by running the binding and registration groups in turn, and separately
 * hands two objects to the command processor. InstallTo only prepares bindings and components,
 * while AddScriptContexts resolves live objects and so has to be called later.
 */
#include "base/container.h"
#include "commands/language/processor.h"
#include "engine/templates/component_registry.h"
#include "startup/installers/installers.h"
#include "startup/installers/interface/management_components.h"
#include "startup/installers/interface/menu_bindings.h"
#include "startup/installers/interface/prompt_bindings.h"
#include "startup/installers/interface/room_window_components.h"
#include "startup/installers/interface/ui_framework_bindings.h"
#include "world/camera/camera_service.h"
#include "world/commands/script_windows.h"

namespace wardwell {

void ClientInstaller::InstallTo(Container& container) {
    BindUiFramework(container);
    BindMainScreen(container);
    // The registry is resolved on the spot, so it must be bound by the time this line is reached.
    RegisterRoomWindows(container.Resolve<ComponentRegistry>());
    RegisterStaffWindows(container.Resolve<ComponentRegistry>());
    BindShopAndOffers(container);
    BindMenus(container);
    BindDeveloperTools(container);
    RegisterManagementComponents(container.Resolve<ComponentRegistry>());
}

void ClientInstaller::AddScriptContexts(Container& container) {
    auto& processor = container.Resolve<Processor>();
    // Resolving the camera here may build it, which is why this is kept out of InstallTo.
    processor.AddDefaultContext(ContextNames::Camera, ContextObject::Of(container.Resolve<CameraService>()));
    processor.AddDefaultContext(ContextNames::UI, ContextObject::Of(container.Resolve<IScriptWindows>()));
}

} // namespace wardwell
