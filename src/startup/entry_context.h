#pragma once

#include <exception>
#include <memory>

namespace wardwell {

class Container;
class GamePlayContext;

/// The steps from a wired container to a running game.
class EntryContext {
public:
    explicit EntryContext(Container& container);
    ~EntryContext();

    /// Queues what talks to the servers in the background.
    void StartBTs();
    /// Loads the game and starts its services. A failure ends these steps; it is logged and kept, not thrown.
    void StartGameContext();
    void SwitchToGamePlay();

    /// What stopped `StartGameContext`, if anything did.
    const std::exception_ptr& Failure() const { return _failure; }

private:
    void CatchUpStep();
    void StartActions();

    Container& _container;
    std::unique_ptr<GamePlayContext> _gamePlay;
    std::exception_ptr _failure;
};

} // namespace wardwell
