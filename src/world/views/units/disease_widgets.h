/*
 * Declares the signs over a patient, which share a base that knows the unit and asks whether its
 * illness can be cured. SetView ties a sign to a unit, and each answer reaches the derived sign
 * through ShowCurable, which switches scene objects on or off. The marker adds a picture, a
 * localized name and an opened or closed state.
 */
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace wardwell {

class CameraService;
class CurabilityWatch;
class ILanguageManager;
class IllnessHelper;
class Label;
class Picture;
class SpriteManager;
class UnitView;
struct IllnessConfig;

/// A sign over a patient that tells whether the hospital can cure the illness.
class CurabilitySign : public Component {
public:
    CurabilitySign(const IllnessHelper& illnessHelper, const CurabilityWatch& watch)
        : _illnessHelper(illnessHelper), _watch(watch) {}

    // Shows the state at once and then on each change; it needs the handles that Read fills, since
    // ShowCurable uses them.
    void SetView(UnitView& unitView);

protected:
    virtual void ShowCurable(bool curable) = 0;
    // Ends the callback, which captures this sign.
    void OnDestroy() override { _changed.Reset(); }

    // Unset until SetView; the marker's Update returns early while it is empty.
    Handle<UnitView> _unitView;

private:
    void UpdateCurableState();

    const IllnessHelper& _illnessHelper;
    const CurabilityWatch& _watch;
    Subscription _changed;
};

/// Flags a patient whose illness cannot be cured yet.
class DiseaseWidgetWorldWarning final : public CurabilitySign {
public:
    using CurabilitySign::CurabilitySign;
    void Read(FieldReader& read) override;

private:
    void ShowCurable(bool curable) override { _illnessLocked->SetActive(!curable); }

    Handle<SceneObject> _illnessLocked;
};

/// The marker over a sick patient, which opens into the illness's picture and name.
class DiseaseWidgetView final : public CurabilitySign {
public:
    DiseaseWidgetView(const IllnessHelper& illnessHelper, const CurabilityWatch& watch, const SpriteManager& sprites,
                      const CameraService& cameraService, ILanguageManager& languages)
        : CurabilitySign(illnessHelper, watch),
          _sprites(sprites),
          _cameraService(cameraService),
          _languages(languages) {}
    void Read(FieldReader& read) override;

    // May be called again to refresh the marker; it ends in the closed state, so open the marker
    // afterwards.
    void SetContent(UnitView& unitView, const IllnessConfig& illness);
    bool Opened() const { return _opened; }
    void ShowOpenedState() { ShowState(true); }
    void ShowClosedState() { ShowState(false); }

private:
    void Update() override;
    void OnDestroy() override;
    void ShowCurable(bool curable) override;
    void ShowState(bool opened);

    const SpriteManager& _sprites;
    const CameraService& _cameraService;
    ILanguageManager& _languages;
    // Added to the unit's position in each Update.
    Vec3 _offset{0};
    Handle<SceneObject> _openedState, _closedState;
    Handle<Picture> _illnessIcon;
    Handle<Label> _illnessNameText;
    Handle<SceneObject> _normalStatePanel, _lockedStatePanel, _lockedIcon;
    bool _opened = false;
    Subscription _languageChanged;
};

} // namespace wardwell
