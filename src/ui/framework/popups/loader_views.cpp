/*
 * Binds the busy sign's label from its template; SetText needs that done before it replaces the
 * caption.
 */
#include "ui/framework/popups/loader_views.h"

#include "engine/canvas/label.h"
#include "engine/templates/template_fields.h"

namespace wardwell {

void UILoaderThrobber::Read(FieldReader& read) {
    read("text", _text);
}

void UILoaderThrobber::SetText(std::string_view text) {
    _text->SetText(text);
}

} // namespace wardwell
