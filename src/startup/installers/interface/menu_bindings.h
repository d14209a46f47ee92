#pragma once

namespace wardwell {

class Container;

/// The shop, and the windows that sell one offer each.
void BindShopAndOffers(Container& container);
/// The quests window and the settings window.
void BindMenus(Container& container);
/// The debug console always, and with `--dev` the tools behind the HUD's cheats button.
void BindDeveloperTools(Container& container);

} // namespace wardwell
