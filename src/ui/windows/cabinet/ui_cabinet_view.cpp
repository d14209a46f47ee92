/*
 * Shows one cabinet as a page and keeps it in step with the model. Initialize attaches the page to
 * a cabinet, listens to its news and draws it. The upgrade buttons send commands, and the
 * resulting changes come back as news that redraws the numbers. When the cabinet is replaced by
 * its successor, the same page is initialized again with the new one.
 */
#include "ui/windows/cabinet/ui_cabinet_view.h"

#include <optional>
#include <utility>

#include "app/services/localization/localization_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "commands/actions/command_handler.h"
#include "config/configs.h"
#include "engine/canvas/label.h"
#include "engine/controls/slider.h"
#include "engine/particles/particles.h"
#include "engine/templates/template_fields.h"
#include "engine/tweens/tween.h"
#include "model/notifications/notifications.h"
#include "model/rooms/cabinet_entity.h"
#include "model/rooms/room_container.h"
#include "model/rules/cabinet_checker.h"
#include "model/staff/staff_container.h"
#include "ui/elements/buttons/upgrade_buttons.h"
#include "ui/elements/display/preview.h"
#include "ui/elements/display/price_object.h"
#include "ui/elements/display/time_displays.h"
#include "ui/windows/staff/ui_staff.h"

namespace wardwell {
namespace {

// Only the cap means that there is no next step to price. Any other result of a check still gets a
// price on the button.
bool IsCapped(CabinetErrors check) {
    return check == CabinetErrors::UpgradeCapReached;
}

} // namespace

void UICabinetView::DeviceSlot::Read(FieldReader& read) {
    read("image", Image)("device", Device);
}

void UICabinetView::Read(FieldReader& read) {
    read("doctor", _doctor)("preview", _preview)("deviceName", _deviceName)("tierUpParticles", _tierUpParticles);
    read("currentLevel", _currentLevel)("maxLevel", _maxLevel)("levelSlider", _levelSlider);
    read("profit", _profit)("multiplier", _multiplier);
    read("deviceSlots", _deviceSlots)("activeColor", _activeColor)("inactiveColor", _inactiveColor);
    read("treatmentTime", _treatmentTime);
    read("levelUpgrade", _levelUpgrade)("deviceUpgrade", _deviceUpgrade)("timeUpgrade", _timeUpgrade);
}

// Runs once for a new page and again for each successor. The cabinet is set first, because the
// listener, the buttons and the drawing all read it.
void UICabinetView::Initialize(std::shared_ptr<CabinetEntity> cabinet) {
    _cabinet = std::move(cabinet);
    _listenerFactory.ReuseAndListen(_listener, _cabinet.get(),
                                    [this](const INotificationContainer& news) { OnCabinetNews(news); });
    // A second binding would put another set of controllers on the same three buttons.
    if (_upgrades.empty()) BindUpgrades();
    _deviceName->SetText(_cabinet->Config().Title());
    _preview->Show(_cabinet->Config().UiDeviceResourceIdRef());
    Refresh();
}

void UICabinetView::Refresh() {
    ShowDoctor();
    ShowUpgrades();
}

SceneObject& UICabinetView::LevelUpgradeHintRect() const {
    return _levelUpgrade->Object();
}

SceneObject& UICabinetView::UpgradeDeviceAmountButtonRect() const {
    return _deviceUpgrade->Object();
}

SceneObject& UICabinetView::UpgradeDeviceTimeButtonRect() const {
    return _timeUpgrade->Object();
}

SceneObject& UICabinetView::ChangeStaffHintRect() const {
    return *_doctor->ChooseStaffHintRect();
}

// The button handlers and the listener capture `this`, so they are dropped along with the view.
void UICabinetView::OnDestroy() {
    _upgrades.clear();
    _listener.reset();
}

// The buttons ask for the page's cabinet at each use, so a held one carries on into the next tier.
void UICabinetView::BindUpgrades() {
    using Price = std::optional<ButtonPriceDTO>;
    // Ties a button to a command and to a function that gives the price of the next step, or
    // nothing once the cap is reached.
    const auto bind = [this](UIButtonUpgradeBase& upgrade, auto& button, void (ICommandHandler::*action)(std::int64_t),
                             ButtonUpgradeController::NextPrice nextPrice) {
        const auto buy = [this, action] { (_commandHandler.*action)(_cabinet->InstanceId()); };
        _upgrades.emplace_back(upgrade, _priceControllers.Create(button, buy), std::move(nextPrice));
    };
    bind(*_levelUpgrade, *_levelUpgrade->ButtonPriceHold, &ICommandHandler::UpgradeCabinetLevel, [this]() -> Price {
        if (IsCapped(_checker.CheckLevelUpgradeAvailable(*_cabinet))) return {};
        return _checker.CalculateNextLevelUpgradeCost(*_cabinet);
    });
    bind(
        *_deviceUpgrade, *_deviceUpgrade->ButtonPrice, &ICommandHandler::UpgradeCabinetDevicesCount, [this]() -> Price {
            if (IsCapped(_checker.CheckDeviceCountUpgradeAvailable(*_cabinet))) return {};
            // The price is that of the step to come: with 2 devices, the price for 3 is asked. The
            // cap is checked first, so no price is sought beyond the last step.
            return Required(_checker.CalculateDeviceCountUpgradePrice(_cabinet->Config(), _cabinet->DevicesCount() + 1),
                            "The price of the next device");
        });
    bind(*_timeUpgrade, *_timeUpgrade->ButtonPriceHold, &ICommandHandler::UpgradeCabinetTimer, [this]() -> Price {
        if (IsCapped(_checker.CheckTimerUpgradeAvailable(*_cabinet))) return {};
        return _checker.CalculateTimerUpgradeCost(_cabinet->Config(), _cabinet->TimerUpgradeLevel() + 1);
    });
}

void UICabinetView::OnCabinetNews(const INotificationContainer& news) {
    // A replacement is handled alone, since switching redraws the whole page anyway.
    if (const auto* replaced = news.First<NotificationRoomReplaced>())
        return SwitchToSuccessor(replaced->OldInstanceId, replaced->NewInstanceId);
    if (!news.First<NotificationChanged>()) return;

    // The text is kept from before the redraw to tell a new level from other changes: going from
    // 12 to 13 pops the profit, while a new device leaves 12 and does not.
    const auto levelShown = _currentLevel->Text();
    ShowUpgrades();
    if (_currentLevel->Text() != levelShown) Pop(_profit->Object(), _profitPop);
    OnImproveSucceeded.Invoke();
}

void UICabinetView::SwitchToSuccessor(std::int64_t oldInstanceId, std::int64_t newInstanceId) {
    auto successor = std::dynamic_pointer_cast<CabinetEntity>(_rooms.Find(newInstanceId));
    // Checked before anything is touched, so the page keeps its old cabinet if this throws. A room
    // that is missing or is no cabinet gives a null successor.
    if (oldInstanceId != _cabinet->InstanceId() || !successor) throw Error("Logic error");

    Initialize(std::move(successor));
    Pop(_preview->Object(), _previewPop);
    _tierUpParticles->Play();
    // Comes last, so that listeners already find the new cabinet on the page.
    OnViewEntityChanged.Invoke();
}

void UICabinetView::ShowDoctor() {
    const auto doctor = _staff.GetStaffByRoom(_cabinet->Config().RoomTypeId);
    // Without a doctor in the room, the default one from the constants is shown. The callback
    // redraws the whole page, not just the doctor.
    _doctor->SetContent(doctor ? &doctor->Config() : _configManager.Constant().DefaultDoctorIdRef(), _cabinet, [this] {
        Refresh();
        OnImproveSucceeded.Invoke();
    });
}

void UICabinetView::ShowUpgrades() {
    ShowLevel();
    ShowDevices();
    ShowTreatmentTime();
    // Prices depend on the cabinet's present state, so each button is synced on every redraw.
    for (auto& upgrade : _upgrades) upgrade.Sync();
}

void UICabinetView::ShowLevel() {
    const auto& config = _cabinet->Config();
    _currentLevel->SetText(std::to_string(_cabinet->AbsoluteLevel()));
    _maxLevel->SetText(std::to_string(config.MaxLevel));
    _profit->SetContent(
        PricePair(_configManager.Constant().SoftCurrencyIdRef(), _checker.CalculateEarningByLevel(*_cabinet)));
    _multiplier->SetContent(Format("{0}", config.MoneyVisualMultiplier), true);

    if (IsCapped(_checker.CheckLevelUpgradeAvailable(*_cabinet))) {
        // At the cap the slider is full, whatever the level limits are.
        _levelSlider->SetRange(0, 1);
        _levelSlider->SetValue(1);
    } else {
        // The range starts at the lowest level of this config, not at 0: with limits 11 and 20,
        // level 15 stands 4/9 of the way along.
        _levelSlider->SetRange(static_cast<float>(config.MinLevel), static_cast<float>(config.MaxLevel));
        _levelSlider->SetValue(static_cast<float>(_cabinet->AbsoluteLevel()));
    }
}

void UICabinetView::ShowDevices() {
    for (int index = 0; const auto& slot : _deviceSlots) {
        const bool owned = index < _cabinet->DevicesCount();
        // Must be read before SetActive below, as a device counts as new when it is owned but its
        // object is still inactive. With 3 owned and slot 2 inactive, only slot 2 plays its
        // particles.
        const bool isNew = owned && !slot.Device->ActiveSelf();
        slot.Image->SetColor(owned ? _activeColor : _inactiveColor);
        slot.Device->SetActive(owned);
        if (auto* particles = slot.Device->Get<Particles>(); particles && isNew) {
            particles->Play();
            Log::Info(Format("[DEBUG_PLAY]: {0}", index));
        }
        ++index;
    }
}

void UICabinetView::ShowTreatmentTime() {
    // A boosted cabinet shows its base duration in place of the work duration.
    const auto duration = _cabinet->IsBoosted() ? _checker.CalculateWorkBaseDuration(*_cabinet)
                                                : _checker.CalculateWorkDuration(*_cabinet);
    // The share of timer upgrades taken: 3 of 12 gives 0.25. The casts matter, as whole-number
    // division would give 0 until the last one.
    const float progress =
        IsCapped(_checker.CheckTimerUpgradeAvailable(*_cabinet))
            ? 1
            : static_cast<float>(_cabinet->TimerUpgradeLevel()) / static_cast<float>(_cabinet->Type().MaxTimerUpgrades);
    _treatmentTime->SetContent(
        Format("{0:#.##} {1}", static_cast<float>(duration) / 1000, _localization.GetText("uiSuffixSEC")), progress);
}

// Stops the pop still running under the same handle, so two tweens never set one object's scale at
// once. Profit and preview have a handle each and do not interrupt one another.
void UICabinetView::Pop(SceneObject& object, RoutineHandle& running) {
    running.Stop();
    const auto scale = [target = Handle(object)](float size) { target->SetLocalScale(Vec3(size)); };
    // Jumps to 1.25 times the size and shrinks to exactly 1, so pops that cut each other short do
    // not add up.
    running = Tween{.From = 1.25f, .To = 1, .Duration = .3f, .Apply = scale, .Done = {}}.Play(*this);
}

} // namespace wardwell
