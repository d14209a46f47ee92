#include "startup/game_installer.h"

#include "base/container.h"
#include "model/game/game_entity.h"
#include "startup/game_entity_factory.h"

namespace wardwell {

void GameInstaller::InstallTo(Container& container, std::function<void()> onCreated) {
    struct Slot {
        std::unique_ptr<GameEntity> Game;
        bool GameIsCreating = false;
    };
    // Not a shared binding: the start bonuses request the game before its creation has returned.
    container.BindMethod<GameEntity>([&container, onCreated, slot = std::make_shared<Slot>()]() -> GameEntity& {
        if (slot->Game) return *slot->Game;
        if (std::exchange(slot->GameIsCreating, true)) throw Error("Game is creating...");
        container.Instantiate<GameEntityFactory>()->Create([&](std::unique_ptr<GameEntity> game) {
            slot->Game = std::move(game);
            onCreated();
        });
        return *slot->Game;
    });
}

} // namespace wardwell
