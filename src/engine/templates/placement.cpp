#include "engine/templates/placement.h"

#include "base/json.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void Placement::Read(FieldReader& read) {
    read("at", At)("turn", Turn)("scale", Scale);
    if (const Json* turn = read.Take("turn"); turn && turn->is_number()) Turn.x = Turn.z = 0;
}

} // namespace wardwell
