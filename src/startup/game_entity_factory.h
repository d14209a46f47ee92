#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/diagnostics/exception_handlers_container.h"

namespace wardwell {

class AudioEntity;
class ClockWrapper;
class GameEntity;
class GameEntityDecoderFactory;
class IAnalyticsService;
class IConfigManagerExtended;
class ICrashReporter;
class IDecoder;
class IGameEntityDecoder;
class INotificationCenter;
class IProcessor;
class IUtcClock;
class LoadProfilerService;
class SavedGameStore;
class UserEntity;

/// No game can be made of the stored one, or of none. The message is for the player, and says what failed.
using UnloadableSaveError = ErrorKind<"UnloadableSaveError">;

/// Builds the game from the save, or a new player when there is none, and runs its start bonuses.
class GameEntityFactory {
public:
    GameEntityFactory(IProcessor& processor, const IConfigManagerExtended& configManager, UserEntity& user,
                      AudioEntity& audio, GameEntityDecoderFactory& decoderFactory, IAnalyticsService& analytics,
                      INotificationCenter& notificationCenter, ClockWrapper& clock,
                      GameEntityFactoryHandlersContainer& handlersContainer, LoadProfilerService& loadProfiler,
                      SavedGameStore& store, ICrashReporter& crashReporter, const IUtcClock& utcClock)
        : _processor(processor),
          _configManager(configManager),
          _user(user),
          _audio(audio),
          _decoderFactory(decoderFactory),
          _analytics(analytics),
          _notificationCenter(notificationCenter),
          _clock(clock),
          _handlersContainer(handlersContainer),
          _loadProfiler(loadProfiler),
          _store(store),
          _crashReporter(crashReporter),
          _utcClock(utcClock) {}

    void Create(const std::function<void(std::unique_ptr<GameEntity>)>& gameEntitySetter);

private:
    std::shared_ptr<const IDecoder> ParseSave(const std::string& document);
    void KeepOldLayout(const std::string& document);
    [[noreturn]] void FailToDecode(const std::exception_ptr& error, bool fromSave);
    /// For the player: whether the save, a table or something else kept the game from being made.
    std::string WhatFailed(const std::exception_ptr& error, bool fromSave) const;
    void RunStartBonuses(bool needBornBonus);

    IProcessor& _processor;
    const IConfigManagerExtended& _configManager;
    UserEntity& _user;
    AudioEntity& _audio;
    GameEntityDecoderFactory& _decoderFactory;
    IAnalyticsService& _analytics;
    INotificationCenter& _notificationCenter;
    ClockWrapper& _clock;
    IExceptionHandlersContainer& _handlersContainer;
    LoadProfilerService& _loadProfiler;
    SavedGameStore& _store;
    ICrashReporter& _crashReporter;
    const IUtcClock& _utcClock;
};

} // namespace wardwell
