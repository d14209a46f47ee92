#pragma once

#include <vector>

#include "engine/scene/handle.h"

namespace wardwell {

class FieldReader;
class IconElement;
class Label;
struct ILocationViewConfig;

/// The picture and name that every card of a location shows.
class LocationCaption {
public:
    /// "locationImage" and "locationNames".
    void Read(FieldReader& read);
    void Show(const ILocationViewConfig& view) const;

private:
    Handle<IconElement> _locationImage;
    std::vector<Handle<Label>> _locationNames;
};

} // namespace wardwell
