/*
 * Wires the send button to an asynchronous upload of the logs and shows its progress and outcome
 * in one coloured label. InitLogs supplies the service and must run before a tap can send
 * anything.
 */
#include "ui/devtools/ui_logs.h"

#include "app/debug/logs_upload_service.h"
#include "base/log.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"
#include "ui/elements/buttons/simple_buttons.h"

namespace wardwell {

void UILogs::Read(FieldReader& read) {
    read("logsSendButton", _logsSendButton)("logsResultText", _logsResultText);
    read("waitColor", _waitColor)("errColor", _errColor)("readColor", _readColor);
}

void UILogs::InitLogs(ILogsUploadService* logService) {
    _logsUploadService = logService;
    if (!_logsSendButton) return;
    _logsSendButton->OnClick = [this] { SendLogs(); };
    _logsSendButton->SetVisibility(logService != nullptr);
}

void UILogs::SendLogs() {
    // Without a service this clears the previous result.
    ShowResult(_logsUploadService ? "Preparing logs" : "", _waitColor);
    if (!_logsUploadService) return;
    // The upload may end after the panel is destroyed, so the callback holds a handle and tests
    // it. An error is logged either way.
    _logsUploadService->UploadAsync([panel = Handle(this)](const std::string& text, const std::exception_ptr& error) {
        if (error) Log::Exception(error);
        if (panel) panel->ShowResult(error ? ErrorMessage(error) : text, error ? panel->_errColor : panel->_readColor);
    });
}

void UILogs::ShowResult(std::string_view text, Color color) {
    _logsResultText->SetText(text);
    _logsResultText->SetColor(color);
}

} // namespace wardwell
