#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace wardwell {

struct CosmeticRandom;

using AppearanceParts = std::vector<Handle<SceneObject>>;

/// The alternative looks of a figure: objects with unique names. By default they are all its children.
class AppearanceConfig final : public Component {
public:
    void Read(FieldReader& read) override;

    const AppearanceParts& Parts() const { return _parts; }
    /// What attached effects hang under; may be null.
    SceneObject* Root() const { return _root.Get(); }

private:
    AppearanceParts _parts;
    Handle<SceneObject> _root;
};

/// On a part: the looks that it may turn into when its patient is cured.
class NextAppearence final : public Component {
public:
    AppearanceParts NextAppearances;

    void Read(FieldReader& read) override;
};

/// Shows some of a figure's parts. They go by name, so that another figure can take over the same look.
class AppearanceHolder final : public Component {
public:
    explicit AppearanceHolder(CosmeticRandom& random) : _random(random) {}
    void Read(FieldReader& read) override;

    /// May be null.
    const AppearanceConfig* Config() const { return _config.Get(); }
    const std::vector<std::string>& ActiveParts() const { return _activeParts; }

    /// A name that is no part of this figure shows nothing, but is handed on.
    void ShowPart(std::string_view partName);
    void HideAll();
    /// Hides all but one of the candidates, picked by chance.
    void ShowOneOf(const AppearanceParts& candidates);
    void TransferTo(AppearanceHolder& other) const;
    /// Swaps the shown parts for their follow-up looks, unless none has any.
    void ShowNextParts();

private:
    SceneObject* FindPart(std::string_view partName) const;

    CosmeticRandom& _random;
    Handle<AppearanceConfig> _config;
    std::vector<std::string> _activeParts;
};

} // namespace wardwell
