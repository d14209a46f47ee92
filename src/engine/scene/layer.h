#pragma once

namespace wardwell {

/// Decides which cameras see an object.
enum class Layer { Default, EntityView, WorldUi, Ui, UiPreview };

} // namespace wardwell
