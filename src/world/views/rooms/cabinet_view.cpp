/*
 * Keeps a cabinet's picture in step with its model by comparing the two on every Update instead of
 * waiting for device events. SyncDevices appends entries until there is one per model device, then
 * refreshes each device view, progress bar and working hint. The boost effect takes a separate
 * path: UpdateVfx runs when the effect container reports a change or when devices were added.
 */
#include "world/views/rooms/cabinet_view.h"

#include "engine/templates/template_fields.h"
#include "model/clock/clock.h"
#include "model/notifications/notifications.h"
#include "world/views/devices/cabinet_device_progress_view.h"
#include "world/views/devices/cabinet_device_view.h"
#include "world/views/hints/world_hint_views.h"
#include "world/views/room_windows.h"
#include "world/views/rooms/boost_effect.h"

namespace wardwell {

void CabinetView::Read(FieldReader& read) {
    read("slots", _slots)("deviceWorkHintTemplate", _deviceWorkHintTemplate);
}

void CabinetView::InitWithEntity(CabinetEntity& cabinet) {
    _instantiator.InstantiateWithComponent<RoomHintView>(RoomHintView::TemplatePath, &Object()).SetContent(cabinet);
    _effectContainerListener->StartListen(&_effects, [this](const INotificationContainer& news) {
        if (news.First<NotificationChanged>()) UpdateVfx(false);
    });
}

// RoomService destroys the room's object right after this call, so patients are given back while
// the device views still exist.
void CabinetView::Unbind() {
    for (const auto& entry : _devices) entry.DeviceView->ReturnPatient();
}

void CabinetView::OnEntityClicked() {
    _windows.ShowWindowCabinet(Entity());
}

void CabinetView::SyncDevices() {
    // Start and Update also run on a view that was never bound, which has no model to read.
    if (!Entity()) return;
    const auto& devices = Entity()->Devices();
    // Taken before the loop, because afterwards the sizes match and the growth could no longer be
    // seen.
    const bool deviceCountChanged = _devices.size() < devices.size();
    while (_devices.size() < devices.size()) AddDevice();
    // New entries have no effect yet although the boost may be unchanged, so the flag forces a
    // pass. This also shows a boost that was already active when the first devices appeared.
    if (deviceCountChanged) UpdateVfx(true);

    for (const auto& entry : _devices) {
        CabinetDeviceView& view = *entry.DeviceView;
        view.Sync();
        entry.DeviceProgressView->SetProgress(ProgressOf(*view.Entity()));
        if (entry.DeviceWorkingHint) entry.DeviceWorkingHint->SetActive(view.IsBusy());
    }
}

void CabinetView::AddDevice() {
    const CabinetConfig& config = Entity()->Config();
    const std::size_t index = _devices.size();
    // Devices beyond the configured slots fall back to the view's own object: with three slots,
    // index 3 lands there.
    SceneObject* place = index < _slots.size() ? _slots[index].Get() : &Object();
    auto& entry = _devices.emplace_back(CabinetDeviceEntry{
        .DeviceView = _instantiator.InstantiateWithComponent<CabinetDeviceView>(config.DeviceResourceIdRef(), place),
        .DeviceProgressView = _instantiator.InstantiateWithComponent<CabinetDeviceProgressView>(
            CabinetDeviceProgressView::TemplatePath, place)});
    entry.DeviceView->InitWithEntity(Entity()->Devices()[index]);
    if (_deviceWorkHintTemplate && config.GetFirstComponent<CabinetComponentDeviceWorkHintConfig>())
        entry.DeviceWorkingHint = _instantiator.Instantiate(_deviceWorkHintTemplate, place);
}

float CabinetView::ProgressOf(const CabinetDevice& device) const {
    // The first test also keeps the division below from a zero or negative duration. Otherwise a
    // start of 1000, an end of 5000 and a current tick of 2000 give 1000 / 4000 = 0.25.
    if (device.DoneAt() <= device.StartAt() || Entity()->Type().DeviceMechanic.As<DeviceMechanicClickOnUnitConfig>())
        return 0;
    // Subtracted as integers: after days of play a float no longer tells the moments of one treatment apart.
    return static_cast<float>(_clock.NowTicks() - device.StartAt()) /
           static_cast<float>(device.DoneAt() - device.StartAt());
}

void CabinetView::UpdateVfx(bool deviceCountChanged) {
    const auto* vfx = FindBoostVfx<EffectDeviceVfxConfig>(
        _effects, [this](const auto& candidate) { return candidate.CabinetTypeIdRef() == &Entity()->Type(); });
    // The exchange stands first so that the new config is stored whether or not the function
    // returns here.
    if (std::exchange(_boostVfxConfig, vfx) == vfx && !deviceCountChanged) return;
    for (auto& entry : _devices) ShowBoostVfx(entry.VFXView, vfx, _instantiator, entry.DeviceView->Object());
}

} // namespace wardwell
