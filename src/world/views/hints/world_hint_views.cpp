/*
 * Matches hints to things in the world. A base view looks for its hint again about once a second,
 * and the views built on it choose by room type or by camera target. The room view also looks at
 * once when it gets its room, and takes its text from the hint.
 */
#include "world/views/hints/world_hint_views.h"

#include "app/services/localization/text_localization.h"
#include "config/places/location_configs.h"
#include "config/quests/hint_configs.h"
#include "config/rooms/room_config.h"
#include "engine/templates/template_fields.h"
#include "model/rooms/room_entity.h"
#include "world/camera/camera_target.h"
#include "world/views/hints/hint_resolver.h"

namespace wardwell {

void WorldHintView::Read(FieldReader& read) {
    read("hint", _hint);
}

Routine WorldHintView::Poll() {
    for (;;) {
        FindHint();
        // A hint that appears or ends between two looks may thus show up to about a second late.
        co_await Seconds{1};
    }
}

void RoomHintView::Read(FieldReader& read) {
    WorldHintView::Read(read);
    read("textMeshLocalization", _textMeshLocalization);
}

void RoomHintView::SetContent(const IRoomEntity& roomEntity) {
    _roomConfig = &roomEntity.Config();
    FindHint();
}

const IConfig* RoomHintView::ChooseHint() const {
    if (!_roomConfig) return nullptr;
    // The match is by room type, so the views of two rooms of one type both find the hint.
    return _hintResolver.Find<HintRoomTapConfig>(
        [this](const auto& hint) { return hint.RoomTypeIdRef() == _roomConfig->RoomTypeIdRef(); });
}

void RoomHintView::VisualizeHint(const IConfig* hint) {
    WorldHintView::VisualizeHint(hint);
    // The cast yields null for a null hint, so the text keeps its last key when the hint goes.
    if (const auto* roomTap = dynamic_cast<const HintRoomTapConfig*>(hint))
        _textMeshLocalization->SetKey(roomTap->LocalizationId);
}

void CameraTargetHintView::Read(FieldReader& read) {
    WorldHintView::Read(read);
    read("cameraTarget", _cameraTarget);
}

const IConfig* CameraTargetHintView::ChooseHint() const {
    if (!_cameraTarget) return nullptr;
    return _hintResolver.Find<HintCameraTargetConfig>([this](const auto& hint) {
        const CameraTargetConfig* target = hint.CameraTargetIdRef();
        // Targets are matched by name, and a hint without a target config is passed over.
        return target && target->Key == _cameraTarget->TargetName();
    });
}

} // namespace wardwell
