/*
 * Gets a test past dialogs and windows by touch alone, using what a player could reach at that
 * moment.
 */
#include "support/game/player_habits.h"

#include "engine/controls/button.h"
#include "engine/scene/scene.h"
#include "support/game/test_game.h"
#include "ui/framework/window_base.h"

namespace wardwell {

bool TapIfOffered(TestGame& game, std::string_view path) {
    auto screen = game.Screen();
    for (auto* object : screen.FindAll(path)) {
        const auto* button = object->Get<Button>();
        // An object without a button may still be tapped, as long as it can be reached. Unsuitable
        // ones are passed over in favour of the next with the same path.
        if ((button && !button->Interactable()) || !screen.Reaches(*object)) continue;
        screen.Tap(*object);
        return true;
    }
    return false;
}

bool ReturnToHud(TestGame& game) {
    // Bounds the loop: 40 waits of 18 frames are 12 seconds of game time, plus the frames of the
    // taps.
    constexpr int MostSteps = 40;
    for (int step = 0; step < MostSteps; ++step) {
        game.Screen().Wait(.3f);
        if (!game.Get<Scene>().FindComponent<UIWindowBase>() && game.Screen().Find("UIHud")) return true;
        // The back key is the last resort, pressed only when neither a dialog's bubble nor a Close
        // could be tapped.
        if (!TapIfOffered(game, "UIWindowTutorDialog/Bubble") && !TapIfOffered(game, "Close"))
            game.Screen().PressBack();
    }
    return false;
}

} // namespace wardwell
