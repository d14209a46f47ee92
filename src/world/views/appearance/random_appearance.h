#pragma once

#include "world/views/appearance/appearance_holder.h"

namespace wardwell {

/// The looks that one illness, or good health, may have.
struct AppearanceSet {
    std::string SetName;
    AppearanceParts Appearances;

    void Read(FieldReader& read);
};

/// Gives a figure one look out of a named set.
class RandomAppearance final : public Component {
public:
    void Read(FieldReader& read) override;

    /// An unknown name is logged, and the look stays.
    void ApplyAppearanceSet(std::string_view setName);
    void ApplyAppearanceSet(const AppearanceSet& set) { _appearance->ShowOneOf(set.Appearances); }

private:
    Handle<AppearanceHolder> _appearance;
    std::vector<AppearanceSet> _sets;
};

/// Gives a figure any one of its looks, for life.
class RandomAppearanceSimple final : public Component {
public:
    void Read(FieldReader& read) override;

private:
    void Start() override;

    Handle<AppearanceHolder> _appearance;
};

} // namespace wardwell
