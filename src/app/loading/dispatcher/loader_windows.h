#pragma once

#include <functional>
#include <string>

namespace wardwell {

class SceneObject;

/// What the loading pipeline puts in front of the player. Actions may be empty.
class ILoaderWindows {
public:
    virtual ~ILoaderWindows() = default;

    /// The caller destroys these two views when it is done with them.
    virtual SceneObject& CreateLoaderScreen() = 0;
    virtual SceneObject& CreateLoaderThrobber(const std::string& text) = 0;

    virtual void ShowPopupError(const std::string& title, const std::string& text, const std::string& buttonTitle,
                                const std::string& debugText, std::function<void()> buttonAction) = 0;
    /// An empty title leaves the button's own.
    virtual void ShowPopupVideoError(std::function<void()> buttonAction, const std::string& buttonTitle) = 0;
};

} // namespace wardwell
