/*
 * Runs an engine on a temporary copy of the test content, so that files which a test writes never
 * touch the source tree. Templates given as text are saved under a fresh name and then
 * instantiated from there.
 */
#include "support/engine/test_scene.h"

#include "engine/templates/instantiator.h"
#include "platform/files.h"

namespace wardwell {
namespace {

// Lets the binding happen within the initializer of the engine, which is built from these services
// and so needs the platform in them first.
Container& WithPlatformBound(Container& services, Platform& platform) {
    BindPlatform(services, platform);
    return services;
}

} // namespace

TestScene::TestScene(bool graphics)
    : _platform({.ContentDir = _content.Path(), .Graphics = graphics}),
      _engine(WithPlatformBound(_services, _platform)) {
    std::filesystem::copy(SourcePath("tests/engine/content"), _content.Path(), std::filesystem::copy_options::recursive);
}

void TestScene::Write(const std::string& file, std::string_view text) const {
    WriteFile(_content.Path() / file, text);
}

SceneObject& TestScene::Make(std::string_view json, SceneObject* parent) {
    // The number goes up with each call, so a second template becomes "Made2" and does not replace
    // the first.
    const std::string path = "Made" + std::to_string(++_made);
    Write(path + ".json", json);
    return Get<Instantiator>().Instantiate(path, parent);
}

void TestScene::Frames(int count) {
    // Updates the engine directly with a fixed step and does not go through the platform's frame
    // loop. A count of zero or less does nothing.
    for (; count > 0; --count) _engine.Update(FrameSeconds);
}

} // namespace wardwell
