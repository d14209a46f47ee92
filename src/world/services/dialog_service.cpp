/*
 * Follows the model's current dialog id frame by frame, showing the dialog window and hiding the
 * HUD while there is one. Update picks up the dialog and SetNextReplica steps through its lines,
 * both sharing _playingId and _replicaIndex; Leave puts these back to their starting values
 * between dialogs.
 */
#include "world/services/dialog_service.h"

#include "commands/actions/command_handler.h"
#include "config/i_config_manager.h"
#include "config/quests/dialog_configs.h"
#include "model/game/user_entity.h"
#include "world/audio/audio_manager.h"
#include "world/services/prompt_windows.h"

namespace wardwell {

void DialogService::Start() {
    _isStarted = true;
    _hook = _hookFactory.Create([this] { Update(); }, "DialogService");
}

void DialogService::Dispose() {
    _hook.reset();
    Leave();
    _windows.ShowHud(true);
}

void DialogService::SetNextReplica() {
    if (!_isStarted) throw Error("Service is not started yet - try to switch replica later!");
    // The window outlives its dialog by a frame, and can be tapped in it.
    if (_playingId.empty() || _playingId != _user.DialogId()) return;

    const auto& replicas = _configManager.DialogTable().At(_playingId).Replicas;
    // The index starts at -1, so a dialog of two lines shows 0 on the first call, 1 on the second
    // and finishes on the third; one without lines finishes at once.
    if (_replicaIndex + 1 >= std::ssize(replicas)) {
        _commandHandler.FinishCurrentDialog();
        // An empty id turns further taps away at the guard above until Update takes up a dialog.
        _playingId.clear();
        _audio.StopUISounds();
        return;
    }
    const auto& replica = replicas[++_replicaIndex];
    _windows.SetDialogReplica(replica);
    if (const auto* voice = replica.VoiceSoundRef()) _audio.PlaySingleUISound(voice);
}

void DialogService::Update() {
    const auto& dialogId = _user.DialogId();
    const auto* dialog = dialogId.empty() ? nullptr : &_configManager.DialogTable().At(dialogId);
    // One dialog may follow another without a frame between them, and must still begin at its first line.
    if (!dialog || dialogId != _playingId) Leave();
    if (!dialog) return;

    if (dialog->PauseClock) _clock.Pause(_pauseReason);
    _playingId = dialogId;
    _windows.ShowDialog();
    _windows.ShowHud(false);
}

void DialogService::Leave() {
    _clock.Resume(_pauseReason);
    _windows.HideDialog();
    _playingId.clear();
    _replicaIndex = BeforeFirstReplica;
}

} // namespace wardwell
