/*
 * Builds object trees from JSON templates and checks what their components received. Sign is a
 * component with the kinds of fields that the tests need; the fixture registers it, writes a theme
 * and a Card template, and the tests show small files that include Card. Values flow from the
 * theme and the parameters through styles and overrides into Read, and by the time Awake runs the
 * references to other objects are filled in too.
 */
#include <gmock/gmock.h>

#include "engine/templates/component_registry.h"
#include "engine/templates/instantiator.h"
#include "engine/templates/template_fields.h"
#include "support/base/throws.h"
#include "support/engine/world_stage.h"

namespace wardwell {
namespace {

struct Sign final : Component {
    Instantiator& Injected;
    std::string Text;
    int Size = 0;
    Color Tint;
    std::vector<Handle<SceneObject>> Objects;
    Handle<Sign> Twin;
    TemplateRef Spawns = nullptr;
    std::string TwinTextAtAwake;

    explicit Sign(Instantiator& instantiator) : Injected(instantiator) {}
    void Read(FieldReader& read) override {
        read("text", Text)("size", Size)("tint", Tint)("objects", Objects)("twin", Twin)("spawns", Spawns);
    }
    // Copies the other sign's text at this moment, which shows whether that sign had been read by
    // then.
    void Awake() override { TwinTextAtAwake = Twin ? Twin->Text : ""; }
};

class TemplatesTest : public testing::Test, protected WorldStage {
protected:
    TemplatesTest() {
        // The second name is the field that a bare value fills, so "Sign": "last" sets the text.
        Runtime.Components().Add<Sign>("Sign", "text");
        // The loop entry refers to itself, which does no harm until a template asks for it. The
        // title's tint goes from alarm to red to #f00 and takes the alpha beside it, arriving as
        // (1, 0, 0, 0.5).
        Write("UI/theme.json", R"({"colors": {"red": "#f00", "alarm": "$colors.red", "loop": "$colors.loop"},
                                   "title": {"size": 40, "tint": ["$colors.alarm", 0.5]}})");
        // Title lies two levels below the root whose sign refers to it by its bare name, and the
        // caption falls back to "plain" when an include gives none.
        Write("Card.json", R"({"params": {"caption": "plain"}, "Sign": {"objects": ["Title"]},
            "/Body": {"/Title": {"Sign": {"style": "$title", "text": "$caption"}}}, "/Badge": {}})");
    }
};

TEST_F(TemplatesTest, IncludesTakeParametersStylesAndOverrides) {
    const SceneObject& root = Show(R"({"layer": "WorldUi",
        "/A": {"use": "Card", "at": [1, 2], "turn": 90, "active": false},
        "/B": {"use": "Card", "with": {"caption": "$4.99"}, "/Body/Title": {"Sign": {"size": 7}}, "/Badge": null}})");

    const Sign& plain = root.Find("A/Body/Title")->Require<Sign>();
    EXPECT_EQ(plain.Text, "plain");
    EXPECT_EQ(plain.Size, 40);
    // The include's own fields land on the template's root: two numbers leave z at 0, and a
    // quarter turn makes the sign face along x.
    EXPECT_EQ(plain.Object().Position(), Vec3(1, 2, 0));
    EXPECT_NEAR(plain.Object().Forward().x, 1, 1e-5);
    EXPECT_EQ(plain.Object().GetLayer(), Layer::WorldUi);
    EXPECT_FALSE(plain.Running());

    const Sign& changed = root.Find("B/Body/Title")->Require<Sign>();
    // An argument is taken as it stands: its dollar sign does not make it a reference. The size
    // given at the include wins over the style's 40, while the style's tint remains.
    EXPECT_EQ(changed.Text, "$4.99");
    EXPECT_EQ(changed.Size, 7);
    EXPECT_EQ(changed.Tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(root.Find("B/Badge"), nullptr);
    EXPECT_EQ(&changed.Injected, &Services.Resolve<Instantiator>());
}

TEST_F(TemplatesTest, ReferencesFindTheNearestObjectAndAreReadyAtAwake) {
    SceneObject& root = Show(R"({
        "/First": {"Sign": {"twin": "Last", "objects": [".", "..", "B/Body/Title"], "spawns": "Card"}},
        "/A": {"use": "Card"}, "/B": {"use": "Card"}, "/Last": {"Sign": "last"}})");

    const Sign& first = root.Find("First")->Require<Sign>();
    // Last stands after First in the file, so all signs must be read before the first of them
    // awakes.
    EXPECT_EQ(first.TwinTextAtAwake, "last");
    EXPECT_THAT(first.Objects, testing::ElementsAre(&first.Object(), &root, root.Find("B/Body/Title")));
    // Both cards have a Title, and A comes first; each card's own is the nearer one.
    EXPECT_EQ(root.Find("B")->Require<Sign>().Objects[0], root.Find("B/Body/Title"));
    EXPECT_EQ(first.Injected.Instantiate(first.Spawns).Name(), "Card");

    // The root does have a Last, but names are looked up in the template's own tree, not in the
    // one it is put under.
    Write("Stranger.json", R"({"Sign": {"twin": "Last"}})");
    EXPECT_ERROR(first.Injected.Instantiate("Stranger", &root), JsonError, "there is no object");
}

TEST_F(TemplatesTest, AFaultNamesTheFileAndThePlaceAndLeavesNothingBehind) {
    // Each of these two includes itself and would be read without end if that were not noticed.
    Write("Loop.json", R"({"/Again": {"use": "Loop"}})");
    Write("Loop.model.json", R"({"use": "Loop"})");
    // The second text is a part of the expected message, which runs from the outside in: file,
    // path of the object, component, field. A wrong parameter is blamed on Card.json, which
    // declares the parameters, and not on the file that includes it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"/A": )", ".json: "},
        {R"({"/A": {"Sing": {}}})", ".json: /A: Sing: unknown component"},
        {R"({"/A": {"activ": true}})", ".json: /A: unknown field"},
        {R"({"/A": {"/B": {"Sign": {"txt": ""}}}})", ".json: /A/B: Sign: unknown field"},
        {R"({"Sign": {"twin": "Nobody"}})", ".json: Sign: twin: there is no object"},
        {R"({"Sign": {"twin": "A"}, "/A": {}})", "has no component"},
        {R"({"Sign": {"spawns": "Nothing"}})", "spawns: There is no template"},
        {R"({"Sign": {"tint": "#12"}})", "tint: expected a colour"},
        {R"({"Sign": "$colors.blue"})", "no parameter or theme value"},
        {R"({"Sign": "$colors.loop"})", "refers to itself"},
        {R"({"use": "Card", "with": {"title": 1}})", "Card.json: title: there is no such parameter"},
        {R"({"use": "Card", "/Head/Title": {}})", "there is no object"},
        {R"({"use": "Loop"})", "Loop.json: the file includes itself"},
        {R"({"Model": "Loop"})", "Loop.model.json: the file includes itself"},
        {R"({"Model": "../Outside"})", "there is no such file"},
        {R"({"Model": {"shapes": [{"ball": 1, "color": "teal"}]}})", "there is no colour"},
        {R"({"Model": {"shapes": [{"box": [1, 0, 1]}]}})", "sizes above 0"},
        {R"({"Animator": {"states": {"A": {"then": "B"}}}})", "there is no state"},
        {R"({"Animator": {"states": {"A": {"/Hat.y": 1}}}})", "to animate"},
        {R"({"Animator": {"use": "Figure", "transitions": [{"to": "Nod", "when": "Sped > 1"}]}})", "no parameter"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_ERROR(Show(json), JsonError, message) << json;
        // A template may fail when some of its objects exist already. They must be gone again, or
        // they would stay in the scene for the next case.
        EXPECT_TRUE(Runtime.GetScene().TopObjects().empty()) << json;
    }
    // Asking the library for a missing template gives null, while naming one in a field is an
    // error.
    EXPECT_EQ(Services.Resolve<TemplateLibrary>().Find("Nothing"), nullptr);
}

} // namespace
} // namespace wardwell
