#pragma once

#include <string>
#include <string_view>

namespace wardwell {

class IConfigManager;
class IPlayerDataProvider;
class IUrlOpener;

/// Starts a mail to the support, with what they need to know about the device already in it.
class SendMailHelper {
public:
    SendMailHelper(const IConfigManager& configManager, const IPlayerDataProvider& playerData, IUrlOpener& urlOpener)
        : _configManager(configManager), _playerData(playerData), _urlOpener(urlOpener) {}

    void SendFeedback(std::string_view userId) const;
    /// A blank becomes "%20", because mail programs show a "+" as it stands.
    static std::string MyEscapeURL(std::string_view url);

private:
    const IConfigManager& _configManager;
    const IPlayerDataProvider& _playerData;
    IUrlOpener& _urlOpener;
};

} // namespace wardwell
