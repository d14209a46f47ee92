#include "model/save/saved_rows_check.h"

#include "base/error.h"
#include "config/configs.h"
#include "model/save/decoder_factories.h"
#include "model/save/json_decoder.h"
#include "model/save/saved_row.h"
#include "model/save/saved_rows.h"

namespace wardwell {
namespace {

/// The dialog as saved: the decoder passes over one that the tables lack, which then is no longer open.
std::optional<std::string> SavedDialogId(const IDecoder& root) {
    const auto user = root.DecodeObjectOrNull("User");
    const auto id = user ? user->DecodeStringOrNull("DialogId") : std::nullopt;
    return id && !id->empty() ? id : std::nullopt;
}

} // namespace

std::optional<std::string> FindMissingSavedRow(const std::string& document, const IConfigManager& configs,
                                               const IUtcClock& clock) {
    std::vector<SavedRowName> rows;
    std::optional<std::string> dialog;
    try {
        const auto root = JsonDecoder::Parse(document);
        const UserEntityDecoderFactory users(configs, clock);
        rows = RowsNamedBy(*GameEntityDecoderFactory(users, clock).Decode(root)->UserEntity());
        if (!GameEntityDecoderFactory::IsFirstLayout(root)) dialog = SavedDialogId(*root);
    } catch (const MissingSavedRowError& error) {
        return error.Message();
    } catch (const Error&) {
        // What else is wrong with the save is not the tables' fault.
        return std::nullopt;
    }
    for (const auto& row : rows)
        if (!row.Exists(configs, row.Key)) return row.Missing();
    if (dialog && !configs.DialogTable().Contains(*dialog))
        return SavedRowMissing(DialogConfig::ConfigTypeName, *dialog);
    return std::nullopt;
}

} // namespace wardwell
