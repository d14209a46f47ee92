/*
 * Sets up an engine on a temporary content folder and shows templates given as text. Each one is
 * written to that folder as a file first, so it loads by name as shipped content does.
 */
#include "support/engine/canvas_stage.h"

#include "engine/templates/instantiator.h"
#include "platform/files.h"

namespace wardwell {

// Relies on the order of the members: the folder exists before the platform takes its path, and
// the comma expression binds the platform into the services before the engine is built from them.
CanvasStage::CanvasStage(PixelSize size, bool graphics)
    : Outside({.ContentDir = _content.Path(), .Size = size, .Graphics = graphics}),
      Runtime((BindPlatform(Services, Outside), Services)),
      Screen(Outside, Runtime, Services) {
    Write("UI/theme.json", ReadFile(SourcePath("content/UI/theme.json")));
}

void CanvasStage::Write(const std::string& file, std::string_view bytes) {
    std::filesystem::create_directories((_content.Path() / file).parent_path());
    WriteFile(_content.Path() / file, bytes);
}

SceneObject& CanvasStage::Show(std::string_view json) {
    // A new name for each call, "Shown1", then "Shown2", keeps an earlier template from being
    // overwritten or found in its place.
    const std::string name = "Shown" + std::to_string(++_shown);
    Write(name + ".json", json);
    SceneObject& root = Services.Resolve<Instantiator>().Instantiate(name);
    Screen.Frames();
    return root;
}

} // namespace wardwell
