/*
 * Collects device, OS, version and id data into a plain-text body and opens it as a "mailto:" link
 * through the URL opener, so the mail itself is written and sent in the player's mail program.
 */
#include "ui/windows/settings/send_mail_helper.h"

#include "app/services/player_data/player_data_provider.h"
#include "base/format.h"
#include "config/constants/constant_config.h"
#include "config/constants/service_configs.h"
#include "config/i_config_manager.h"
#include "platform/device.h"
#include "platform/http_client.h"

namespace wardwell {

void SendMailHelper::SendFeedback(std::string_view userId) const {
    const auto body = Format(
        "DO NOT DELETE PLEASE\n___________________\nModel: {0}\nOS: {1}\nApp Version: {2}\nContent Version: {3}\n"
        "User ID: {4}\nUniqueId: {5}\n___________________\n\n",
        _playerData.DeviceName(), _playerData.OSName(), _playerData.AppVersion(),
        _configManager.Credential().ContentVersion, userId, _playerData.DeviceId());
    // Subject and body are escaped because a raw line break, blank or "&" would cut or split the
    // query of the link.
    _urlOpener.OpenUrl(Format("mailto:{0}?subject={1}&body={2}", _configManager.Constant().SupportEmail,
                              MyEscapeURL("SUPPORT"), MyEscapeURL(body)));
}

std::string SendMailHelper::MyEscapeURL(std::string_view url) {
    return EscapeUrl(url);
}

} // namespace wardwell
