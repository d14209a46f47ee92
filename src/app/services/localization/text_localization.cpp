/*
 * Keeps labels in step with the current language. A key, with optional values, is translated and
 * written to the label, and the written text is remembered. When the language changes, the label
 * is translated again only if it still holds that remembered text. The derived components differ
 * in where their key comes from.
 */
#include "app/services/localization/text_localization.h"

#include "app/services/localization/language_manager.h"
#include "app/services/localization/localization_manager.h"
#include "base/log.h"
#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

ITextLocalization::ITextLocalization(const ILocalizationResolver& resolver, ILanguageManager& languages)
    : _resolver(resolver) {
    _languageChanged = languages.AddLanguageChangedHandler([this](const std::string&) {
        if (ShowsOwnText()) Localize();
    });
}

void ITextLocalization::Read(FieldReader& read) {
    read("text", _text);
}

void ITextLocalization::Localize() {
    // Tested before showing, so a key without a text leaves the label as it is.
    if (Translate() != ILocalizationResolver::NoLocalization) Show(_localizationKey, _values);
}

void ITextLocalization::Show(std::string_view key, std::vector<FormatArgument> values) {
    if (key.empty()) return;
    // The key may be a view of _localizationKey itself, as when called from Localize, so it is
    // copied before the assignment.
    _localizationKey = std::string(key);
    _values = std::move(values);
    _shown = Translate();
    Required(FindLabel(), "label to localize").SetText(_shown);
}

Label* ITextLocalization::FindLabel() {
    if (!_text) _text = Object().Get<Label>();
    return _text.Get();
}

bool ITextLocalization::ShowsOwnText() const {
    // Before the first Show the remembered text is empty, so a label that already has words counts
    // as written by someone else.
    return _text && _text->Text() == _shown;
}

std::string ITextLocalization::Translate() const {
    const auto text = _resolver.GetText(_localizationKey);
    return _values.empty() ? text : FormatList(text, _values);
}

void WorldTextLocalization::Read(FieldReader& read) {
    ITextLocalization::Read(read("key", _localizationKey));
}

void WorldTextLocalization::Start() {
    SetKey(_localizationKey);
}

void UITextLocalization::Localize() {
    const auto* label = FindLabel();
    if (!label) return Log::Error(Object().Name() + " does not have reference to text field!");
    // Once translated, the label holds a text and no longer its key, so the old key is kept unless
    // the label was rewritten.
    if (!ShowsOwnText()) _localizationKey = label->Text();
    ITextLocalization::Localize();
}

void UITextLocalizationCustom::Read(FieldReader& read) {
    ITextLocalization::Read(read("key", _localizationKey)("externalSetKey", _externalSetKey));
}

void UITextLocalizationCustom::Start() {
    if (!_externalSetKey) Localize();
}

} // namespace wardwell
