#pragma once

#include <memory>
#include <string>

#include "app/clock/clock_service.h"
#include "app/clock/update_frame_service.h"

namespace wardwell {

class AudioManager;
struct DialogConfig;
class ICommandHandler;
class IConfigManager;
class IPromptWindows;
class UserEntity;

/// Plays the dialog that the model names, line by line, in place of the HUD.
class DialogService {
public:
    DialogService(const UserEntity& user, const IConfigManager& configManager, IPromptWindows& windows,
                  ClockService& clock, AudioManager& audio, ICommandHandler& commandHandler,
                  UpdateFrameService::IFactory& hookFactory)
        : _user(user),
          _configManager(configManager),
          _windows(windows),
          _clock(clock),
          _audio(audio),
          _commandHandler(commandHandler),
          _hookFactory(hookFactory) {}

    void Start();
    void Dispose();

    /// Shows the next line, or finishes the dialog after its last.
    void SetNextReplica();

private:
    static constexpr int BeforeFirstReplica = -1;

    void Update();
    void Leave();

    const UserEntity& _user;
    const IConfigManager& _configManager;
    IPromptWindows& _windows;
    ClockService& _clock;
    AudioManager& _audio;
    ICommandHandler& _commandHandler;
    UpdateFrameService::IFactory& _hookFactory;
    std::unique_ptr<UpdateFrameService> _hook;
    bool _isStarted = false;
    std::string _playingId;
    int _replicaIndex = BeforeFirstReplica;
    PauseReason _pauseReason{"Dialog pause"};
};

} // namespace wardwell
