#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/format.h"
#include "engine/scene/component.h"

namespace wardwell {

class ILanguageManager;
class ILocalizationResolver;
class Label;

/// Fills a label with the text of a key, and again whenever the language changes.
/// The template field "text" names the label; by default it is the one on the same object.
class ITextLocalization : public Component {
public:
    ITextLocalization(const ILocalizationResolver& resolver, ILanguageManager& languages);

    void Read(FieldReader& read) override;

    const std::string& LocKey() const { return _localizationKey; }
    /// Shows the key's text, be it "no_localization". An empty key is ignored.
    void SetKey(std::string_view key) { Show(key, {}); }
    /// Shows the text of the present key, if it has one.
    virtual void Localize();

protected:
    void Show(std::string_view key, std::vector<FormatArgument> values);
    Label* FindLabel();
    /// False once someone else has written to the label.
    bool ShowsOwnText() const;

    std::string _localizationKey;

private:
    std::string Translate() const;

    const ILocalizationResolver& _resolver;
    Handle<Label> _text;
    std::vector<FormatArgument> _values;
    /// Kept to tell when someone else has written to the label since, which a change of language must not undo.
    std::string _shown;
    Subscription _languageChanged;
};

/// For a sign in the world, whose key is the template field "key".
class WorldTextLocalization final : public ITextLocalization {
public:
    using ITextLocalization::ITextLocalization;

    void Read(FieldReader& read) override;

private:
    void Start() override;
};

/// For a label whose text is its key. A text that is no key stays.
class UITextLocalization final : public ITextLocalization {
public:
    using ITextLocalization::ITextLocalization;

    /// Takes what someone else has written to the label as the new key.
    void Localize() override;

private:
    void Start() override { Localize(); }
};

/// For a label whose key is the template field "key" or is set by its owner, and whose text may take values.
class UITextLocalizationCustom final : public ITextLocalization {
public:
    using ITextLocalization::ITextLocalization;
    using ITextLocalization::SetKey;

    void Read(FieldReader& read) override;

    void SetKey(std::string_view key, std::vector<FormatArgument> values) { Show(key, std::move(values)); }
    void SetParams(std::vector<FormatArgument> values) { Show(_localizationKey, std::move(values)); }

private:
    void Start() override;

    bool _externalSetKey = false;
};

} // namespace wardwell
