/*
 * Builds one window from three pieces of content: an icon, a card template and a window whose list
 * uses that template 15 times. The icon and the template are written to the stage first, because
 * the window refers to them by name when it is shown.
 */
#include "support/engine/sample_window.h"

#include "base/json.h"
#include "support/engine/canvas_stage.h"

namespace wardwell {

void ShowSampleWindow(CanvasStage& stage) {
    stage.Write("Coin.svg", R"(<svg width="64" height="64"><circle cx="32" cy="32" r="30" fill="#f7a416"/>
        <circle cx="32" cy="32" r="23" fill="#ffcf40"/><path d="M32 20v24M20 32h24" stroke="#fff" stroke-width="8"
        stroke-linecap="round"/></svg>)");
    // The two params are defaults that a use of the card may replace through "with": "$look" picks
    // the panel of the buy button and "$open" whether it can be pressed. One card makes 13
    // objects, counting its root, so adding or removing a child here changes the window's total by
    // 15.
    stage.Write("Card.json", R"({
        "params": {"look": "$button.green", "open": true},
        "Rect": {"padding": 24}, "Panel": "$panel.card", "Row": 24,
        "/Icon": {"Rect": {"size": 150, "padding": 28}, "Picture": "Coin",
            "/Dial": {"Rect": {"float": true}, "Panel": {"color": "#0000", "radius": 999, "fill": "radial", "amount": 0.7,
                                                         "outline": {"color": "$color.teal", "width": 12}}},
            "/Badge": {"Rect": {"size": 56, "float": true, "anchor": "top-right"}, "Panel": "$panel.badge",
                       "Label": {"style": "$text.button", "size": 32, "text": "3"}}},
        "/About": {"Rect": ["fill", "fit"], "Column": 8,
            "/Name": {"Label": {"style": "$text.heading", "align": "left", "text": "Family Doctor"}},
            "/Note": {"Label": {"style": "$text.small", "align": "left", "text": "Treat 25 patients. ¿Qué tal, señor Ávila?"}},
            "/Track": {"Rect": {"height": 40}, "Panel": "$panel.track", "Slider": {"fill": "Bar", "value": 0.6},
                "/Bar": {"Panel": "$panel.bar"},
                "/Count": {"Label": {"style": "$text.outlined", "size": 30, "text": "15/25"}}}},
        "/Buy": {"Rect": [250, 116], "Panel": "$look", "Button": {"interactable": "$open"}, "Row": {"gap": 8, "align": "center"},
            "/Coin": {"Rect": 56, "Picture": "Coin"},
            "/Price": {"Label": {"style": "$text.button", "text": "12.5K"}}}})");
    // Adds six objects of its own to the cards' 195: the root, backdrop, window, header, list and
    // "Cards", which is left empty for the loop below. That gives 201, the size that the header
    // file promises.
    Json window = ParseJson(R"({
        "Canvas": {}, "/Backdrop": {"style": "$backdrop"},
        "/Window": {"Rect": {"size": [1000, "fit"], "max": ["auto", "85%"]}, "Panel": "$panel.window", "Column": 0, "Appear": {},
            "/Header": {"Rect": {"height": 150}, "Panel": "$panel.header", "Label": {"style": "$text.header", "text": "Quests"}},
            "/List": {"Rect": {"height": "fill", "margin": [0, 0, 0, 40]}, "ScrollView": {},
                "/Cards": {"Rect": {"padding": 28}, "Column": 24}}}})");
    // Five looks for 15 cards, so each comes up three times. Green stands twice, at 0 and at 3.
    const char* looks[] = {"$button.green", "$button.gold", "$button.blue", "$button.green", "$button.red"};
    // The remainder picks both values: card 7 gives 2, a blue button that is open, and card 8
    // gives 3, a green one that is not. Cards 3, 8 and 13 are thus the ones that cannot be bought.
    for (int card = 0; card < 15; ++card)
        window["/Window"]["/List"]["/Cards"]["/Card" + std::to_string(card)] = {
            {"use", "Card"}, {"with", {{"look", looks[card % 5]}, {"open", card % 5 != 3}}}};
    stage.Show(WriteJson(window));
    // Half a second is 30 frames, on top of the one that Show has run, so callers get the window
    // after its first moments.
    stage.Screen.Wait(.5f);
}

} // namespace wardwell
