#pragma once

#include <string_view>

#include "engine/scene/color.h"
#include "engine/scene/component.h"

namespace wardwell {

class ILogsUploadService;
class Label;
class UISimpleButton;

/// Sends the captured log to the developers, and tells how that went.
class UILogs final : public Component {
public:
    void Read(FieldReader& read) override;

    /// Without a service the button is hidden.
    void InitLogs(ILogsUploadService* logService);
    void SendLogs();

private:
    void ShowResult(std::string_view text, Color color);

    ILogsUploadService* _logsUploadService = nullptr;
    Handle<UISimpleButton> _logsSendButton;
    Handle<Label> _logsResultText;
    Color _waitColor{1, .92156863f, .015686275f, 1};
    Color _errColor{1, 0, 0, 1};
    Color _readColor{0, 1, 0, 1};
};

} // namespace wardwell
