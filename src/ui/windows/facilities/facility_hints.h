#pragma once

#include "ui/elements/tutorial_hand.h"

namespace wardwell {

class ReceptionEntity;
struct RoomTypeConfig;

/// Points at its "target" while a quest asks for the nurse that its block sells.
class UINurseBuyBlockHint final : public TutorialHand {
public:
    using TutorialHand::TutorialHand;

    void Read(FieldReader& read) override;
    void SetContent(const ReceptionEntity& reception, int index);
    void Clear() { _deskType = nullptr; }

private:
    bool Concerns(const IConfig& hint) const override;
    Targets TargetsOf(const IConfig&) const override { return {_target}; }

    Handle<SceneObject> _target;
    const RoomTypeConfig* _deskType = nullptr;
};

/// Points at its "target" while a quest asks for a larger parking.
class UIWindowParkingHint final : public TutorialHand {
public:
    using TutorialHand::TutorialHand;

    void Read(FieldReader& read) override;

private:
    bool Concerns(const IConfig& hint) const override;
    Targets TargetsOf(const IConfig&) const override { return {_target}; }

    Handle<SceneObject> _target;
};

} // namespace wardwell
