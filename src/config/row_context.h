#pragma once

#include <utility>

#include "base/field_reader.h"
#include "config/members.h"

namespace wardwell {

/// Tells the members of one row where they stand, since some of them meet their faults only when they are first read.
struct RowContext final : ReadContext {
    explicit RowContext(ConfigPlace place) : Place(std::move(place)) {}

    ConfigPlace Place;
};

} // namespace wardwell
