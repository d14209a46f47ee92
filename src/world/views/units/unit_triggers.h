#pragma once

#include <string>
#include <string_view>

#include "engine/templates/template_library.h"
#include "world/views/abstract_entity_view.h"

namespace wardwell {

class CriteriaChecker;
class DiseaseWidgetView;
class DiseaseWidgetWorldWarning;
class IConfigManager;
class IRoomWindows;
class Input;
class ISceneObjectInstantiator;
class UnitView;

/// Keeps the widgets over a patient for as long as it is ill. A tap opens them, and the next press anywhere closes
/// them.
class UnitIllnessWidgetTrigger final : public AbstractEntityView {
public:
    UnitIllnessWidgetTrigger(const Input& input, const CameraService& camera, ISceneObjectInstantiator& instantiator,
                             const IConfigManager& configManager)
        : AbstractEntityView(camera), _input(input), _instantiator(instantiator), _configManager(configManager) {}
    void Read(FieldReader& read) override;

    void InitWithView(UnitView& unitView);
    void OpenIllnessWidget();
    void CloseIllnessWidget();
    /// A widget that is forced open stays so through presses.
    void ForceWidgetOpen(bool open);

    void Update() override;
    void OnEntityClicked() override;

private:
    void OnDisable() override { _forced = false; }
    bool IsSick() const;
    void CreateIllnessWidgets();

    const Input& _input;
    ISceneObjectInstantiator& _instantiator;
    const IConfigManager& _configManager;
    TemplateRef _viewWidgetTemplate = nullptr;
    TemplateRef _diseaseWidgetWorldWarningTemplate = nullptr;
    Handle<DiseaseWidgetView> _viewWidget;
    Handle<DiseaseWidgetWorldWarning> _worldWidget;
    Handle<UnitView> _unitView;
    bool _forced = false;
};

/// Opens the offer of a special visitor when the visitor is tapped.
class UnitOfferVipTrigger final : public AbstractEntityView {
public:
    UnitOfferVipTrigger(const CameraService& camera, const IConfigManager& configManager,
                        const CriteriaChecker& criteriaChecker, IRoomWindows& windows)
        : AbstractEntityView(camera),
          _configManager(configManager),
          _criteriaChecker(criteriaChecker),
          _windows(windows) {}

    void InitWithOfferId(std::string_view offerId) { _offerId = offerId; }
    void OnEntityClicked() override;

private:
    const IConfigManager& _configManager;
    const CriteriaChecker& _criteriaChecker;
    IRoomWindows& _windows;
    std::string _offerId;
};

} // namespace wardwell
