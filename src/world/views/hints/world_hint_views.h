#pragma once

#include "engine/scene/component.h"

namespace wardwell {

class CameraTarget;
class IHintResolver;
class IRoomEntity;
class ITextLocalization;
struct IConfig;
struct IRoomConfig;

/// A highlight in the world that is on while a quest hints at its subject. It looks once a second.
class WorldHintView : public Component {
public:
    explicit WorldHintView(const IHintResolver& hintResolver) : _hintResolver(hintResolver) {}
    void Read(FieldReader& read) override;

    void FindHint() { VisualizeHint(ChooseHint()); }
    virtual void VisualizeHint(const IConfig* hint) { _hint->SetActive(hint != nullptr); }

protected:
    /// Null when no hint concerns the subject, or there is no subject.
    virtual const IConfig* ChooseHint() const = 0;

    const IHintResolver& _hintResolver;

private:
    void Awake() override { VisualizeHint(nullptr); }
    void Start() override { StartRoutine(Poll()); }
    Routine Poll();

    Handle<SceneObject> _hint;
};

/// Asks the player to tap a room.
class RoomHintView final : public WorldHintView {
public:
    static constexpr std::string_view TemplatePath = "UI/World-HUD/RoomTapHintView";

    using WorldHintView::WorldHintView;
    void Read(FieldReader& read) override;

    void SetContent(const IRoomEntity& roomEntity);
    void VisualizeHint(const IConfig* hint) override;

private:
    const IConfig* ChooseHint() const override;

    Handle<ITextLocalization> _textMeshLocalization;
    const IRoomConfig* _roomConfig = nullptr;
};

/// Points at a camera target.
class CameraTargetHintView final : public WorldHintView {
public:
    using WorldHintView::WorldHintView;
    void Read(FieldReader& read) override;

private:
    const IConfig* ChooseHint() const override;

    Handle<CameraTarget> _cameraTarget;
};

} // namespace wardwell
