/*
 * Answers who the player is from three sources: the settings store, memory and the host device.
 * The statistics id is read from the settings or made and saved there, while the session id lives
 * only in this object.
 */
#include "app/services/player_data/player_data_provider.h"

#include <random>

#include "platform/application.h"
#include "platform/device.h"
#include "platform/settings_store.h"

namespace wardwell {

namespace {

/// Not from the game's random numbers: two players who use the same seed are still two players.
std::string NewGuid() {
    std::random_device entropy;
    // This is the layout of a version 4 UUID: the fixed 4 is the version, and y becomes 8, 9, a or
    // b to mark the variant.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return guid;
}

} // namespace

PlayerDataProvider::PlayerDataProvider(const IHostDevice& device, ISettingsStore& settings)
    : _device(device.Info()), _settings(settings) {}

const std::string& PlayerDataProvider::StatisticsUserId() const {
    // An empty saved id counts as none, so it is replaced. Later calls return the cached string
    // and leave the settings alone.
    if (_statisticsUserId.empty()) _statisticsUserId = _settings.Get(StatUserIdKey).value_or("");
    if (_statisticsUserId.empty()) {
        _statisticsUserId = NewGuid();
        _settings.Set(StatUserIdKey, _statisticsUserId);
        _settings.Flush();
    }
    return _statisticsUserId;
}

const std::string& PlayerDataProvider::SessionId() const {
    if (_sessionId.empty()) _sessionId = NewGuid();
    return _sessionId;
}

const std::string& PlayerDataProvider::AppVersion() const {
    return Application::Version();
}

const std::string& PlayerDataProvider::DeviceId() const {
    return _device.UniqueId;
}

const std::string& PlayerDataProvider::DeviceName() const {
    return _device.Model;
}

const std::string& PlayerDataProvider::OSName() const {
    return _device.OperatingSystem;
}

} // namespace wardwell
