#pragma once

namespace wardwell {

class CanvasStage;

/// Shows a typical window of some 200 elements: a backdrop, a header, and a list of cards with icons, bars and buttons.
void ShowSampleWindow(CanvasStage& stage);

} // namespace wardwell
