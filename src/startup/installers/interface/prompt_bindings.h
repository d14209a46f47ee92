#pragma once

namespace wardwell {

class Container;

/// The services that watch the game and prompt the player, or act for them.
void BindPromptServices(Container& container);
/// The words of the command language that reach the presentation.
void AddClientCommands(Container& container);
/// The HUD, and the window that greets a returning player.
void BindMainScreen(Container& container);

} // namespace wardwell
