#pragma once

#include <functional>
#include <vector>

#include "ui/framework/window_base.h"

namespace wardwell {

class IConfigManager;
class IUrlOpener;
class UISimpleButton;

/// One star of a rating.
class UIPopupRateUsStarModel final : public Component {
public:
    void Read(FieldReader& read) override;
    /// The handler gets the rating that this star stands for.
    void Init(std::function<void(int)> onSelectHandler);
    void SetFill(bool filled);

private:
    Handle<UISimpleButton> _select;
    Handle<SceneObject> _filled, _empty;
    int _index = 0;
};

/// Asks for a rating, and takes a player who gives the best one to the store page.
class UIPopupRateUs final : public UIWindowBase {
public:
    static constexpr int BestRating = 5;

    UIPopupRateUs(const IConfigManager& configManager, IUrlOpener& urlOpener)
        : _configManager(configManager), _urlOpener(urlOpener) {}

    void Read(FieldReader& read) override;
    void SetContent(std::function<void()> handleDecline, std::function<void()> handleAccept);

private:
    void SetStarsView(int value);

    const IConfigManager& _configManager;
    IUrlOpener& _urlOpener;
    Handle<UISimpleButton> _acceptButton, _closeButton;
    std::vector<Handle<UIPopupRateUsStarModel>> _stars;
    int _selectedStar = 0;
};

} // namespace wardwell
