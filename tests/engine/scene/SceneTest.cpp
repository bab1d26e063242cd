/*
 * Checks the life of scene objects, the building of objects from YAML templates and the sharing of
 * assets. A small component writes each callback it receives into a list kept per app, and the
 * tests compare that list with the expected order. Each test makes its app first, because the
 * world, the asset database and the list are all reached through global accessors.
 */
#include <gmock/gmock.h>

#include "support/TestApp.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Calls : std::vector<std::string> {};

struct Lamp : Component {
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (faulty)
            throw std::runtime_error("fused");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* what) { PerApp<Calls>().emplace_back(what); }

    // The note comes after the await, so "loaded" shows up in the list only if the coroutine is
    // resumed once the asset has arrived.
    Task<> Glow() {
        shade = co_await AssetDatabase::Current().LoadAsync<TextAsset>("Shade");
        Note("loaded");
    }

    bool faulty = false;
    Color color;
    std::shared_ptr<TextAsset> shade;
    std::vector<Ref<Lamp>> others;
    Ref<SceneObject> table;
    DESCRIBE(Lamp, (Component), faulty, color, shade, others, table)
};

Testing::TestApp MakeApp(std::map<std::string, std::string> files = {}) {
    // Inserting into a map keeps entries that are already there, so a test that passes its own
    // Shade.txt or Lamp.yaml replaces these defaults.
    files.insert({{"Shade.txt", "silk"}, {"Lamp.yaml", "scale: 2\nLamp: {color: '#FF000080', shade: Shade}"}});
    return Testing::TestApp({.files = files, .registerTypes = [](TypeRegistry& types) { types.Add<Lamp>(); }});
}

TEST(Scene, CallbacksFollowActivationAndDestructionWaitsForTheFrameEnd) {
    auto app = MakeApp();
    SceneObject& room = World::Current().Create("Room");
    // The room is switched off before the lamp is made, so even a full step gives the lamp no
    // callback, not even Awake.
    room.SetActive(false);
    const Ref<SceneObject> lamp = app.Instantiate("Lamp", room);
    app.Step();
    EXPECT_THAT(PerApp<Calls>(), ElementsAre());

    room.SetActive(true);
    // Destroy only marks the room. The lamp still exists after the call and gets its start and
    // update in the next step, and the disable and destroy calls follow at the end of that step.
    room.Destroy();
    EXPECT_TRUE(lamp);
    app.Step();
    EXPECT_THAT(PerApp<Calls>(), ElementsAre("awake", "enable", "start", "update", "disable", "destroy"));
    EXPECT_THROW(lamp->Path(), DeadReferenceError);
    EXPECT_EQ(World::Current().CountObjects(), 0U);
}

TEST(Scene, AnObjectCanGoInTheMiddleOfItsLoadAndOfItsOwnHandler) {
    auto app = MakeApp();
    Lamp& lamp = app.Instantiate("Lamp")->Get<Lamp>();
    Event<> knock;
    // The load is still pending when the lamp is destroyed below. The three steps give it time to
    // finish, and the missing "loaded" shows that the coroutine was not resumed.
    lamp.Glow();
    // The handler destroys the object that owns its own subscription and must still run to its
    // end, which "finished" records. No step has passed by then, so the list holds neither start
    // nor update.
    knock.Subscribe(lamp, [&] {
        lamp.Object().DestroyImmediate();
        lamp.Note("finished");
    });
    // This subscription belongs to the same lamp, so it has to be dropped within the very Fire
    // call that destroyed its owner.
    knock.Subscribe(lamp, [&] { lamp.Note("too late"); });
    knock.Fire();
    app.Step(3);
    EXPECT_THAT(PerApp<Calls>(), ElementsAre("awake", "enable", "disable", "destroy", "finished"));
}

TEST(Scene, AFailingCallbackIsLoggedWithItsPathAndTheFrameGoesOn) {
    auto app = MakeApp();
    // The faulty lamp is made first. Two updates in the list show that its exception did not keep
    // the second lamp from its turn.
    app.Instantiate("Lamp", World::Current().Create("Room"))->Get<Lamp>().faulty = true;
    app.Instantiate("Lamp");
    app.Step();
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre("Room/Lamp (Lamp): fused"));
    EXPECT_EQ(std::ranges::count(PerApp<Calls>(), "update"), 2);
}

TEST(Scene, ReparentingKeepsTheWorldPlacement) {
    auto app = MakeApp();
    SceneObject& page = World::Current().Create("Page");
    page.localPosition = {1, 2, 0};
    page.localRotation = {0, -90, 0};
    page.localScale = Vector3(0.5);
    const Ref<SceneObject> lamp = app.Instantiate("Lamp");
    lamp->localPosition = {3, 0, 0};
    lamp->localRotation = {0, 0, 15};
    const Matrix before = lamp->WorldMatrix();

    // The lamp was a root with its own offset, turn and scale. Its local values have to be
    // recomputed against the moved, turned and halved page for the world matrix to stay the same,
    // up to float rounding.
    lamp->SetParent(page);
    for (int column = 0; column < 4; ++column)
        EXPECT_LT(glm::distance(lamp->WorldMatrix()[column], before[column]), 1e-4);
    // The lamp is now a child of the page, so the reverse call would close a loop of parents.
    EXPECT_THROW(page.SetParent(lamp), std::logic_error);
}

TEST(ObjectTemplate, ExtendsNestsAndPointsEachCopyAtItsOwnObjects) {
    auto app = MakeApp({{"Room.yaml", R"(
children:
  Left: {extends: Lamp, position: [-1, 2], Lamp: {others: [../Right], table: ..}}
  Right: {extends: Lamp}
)"},
                        {"Den.yaml", "extends: Room\nchildren: {Right: {active: false, Lamp: {shade: null}}}"}});
    // The first copy is made only to be in the way. If references were resolved once per template,
    // the second copy would point at objects of the first. Den extends Room, whose two children
    // extend Lamp, so values come through three levels.
    app.Instantiate("Den");
    const Ref<SceneObject> den = app.Instantiate("Den");
    const Lamp& left = den->Find("Left")->Get<Lamp>();
    // Left overrides the position but not the scale, so the 2 from Lamp.yaml stays. The list
    // position has two values and leaves z at 0.
    EXPECT_EQ(left.Object().localPosition, Vector3(-1, 2, 0));
    EXPECT_EQ(left.Object().localScale, Vector3(2));
    EXPECT_EQ(left.color, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(left.shade->text, "silk");
    // Paths start at the object that holds the component: ".." from Left is the root, and
    // "../Right" is its sibling.
    EXPECT_EQ(left.table, den);
    EXPECT_EQ(&left.others.at(0)->Object(), &*den->Find("Right"));
    // Den switches Right off and sets its shade to null, which must replace the inherited asset
    // instead of being taken as not given.
    EXPECT_FALSE(left.others.at(0)->IsRunning());
    EXPECT_FALSE(left.others.at(0)->shade);
}

TEST(ObjectTemplate, AMistakeNamesFileLineAndWhatWasExpected) {
    const std::pair<std::string, const char*> cases[] = {
        {"Lantern: {}", "expected the name of a registered Component, not 'Lantern'"},
        {"Lamp: {watts: 4}", "Lamp has no member 'watts'"},
        {"Lamp: {faulty: maybe}", "expected bool, not 'maybe'"},
        {"Lamp: {shade: Paper}", "no asset has the address 'Paper'"},
        {"Lamp: {shade: Lamp}", "expected a TextAsset"},
        {"Lamp: {table: Desk}", "there is no object 'Desk'"},
        {"position: [1, 2, 3, 4]", "expected a list of up to 3 values"},
        {"extends: Bad", "'Bad' extends itself"},
        {"children: {A: {extends: Bad}, B: {extends: Bad}}", "'Bad' extends itself"},
        {"laughs: &a [ha, *a]", "an alias stands inside its own anchor"},
        {"laughs: &a {ha: [ho, {hi: *a}]}", "an alias stands inside its own anchor"},
        {"laughs: " + std::string(150, '[') + std::string(150, ']'), "the values nest more than 100 deep"},
        {"tag: twice", "'tag' is given twice"},
        {"laughs: {a: &a [ha, ha, ha, ha], b: &b [*a, *a, *a, *a], c: &c [*b, *b, *b, *b], d: &d [*c, *c, *c, *c], "
         "e: &e [*d, *d, *d, *d], f: &f [*e, *e, *e, *e], g: &g [*f, *f, *f, *f], h: &h [*g, *g, *g, *g], "
         "i: [*h, *h, *h, *h]}",
         "the file stands for more than 16 MiB once its aliases are expanded"},
        {"text: '" + std::string(2 << 20, 'a') + "'", "the file is longer than 1 MiB"},
    };
    for (const auto& [yaml, message] : cases) {
        auto app = MakeApp({{"Rooms/Bad.yaml", "tag: Fine\n" + yaml}});
        EXPECT_THAT([&] { app.Instantiate("Bad"); },
                    ThrowsMessage<ContentError>(HasSubstr(std::string("Rooms/Bad.yaml:2: ") + message)));
    }
}

/// Each template holds two copies of the next, so that the first stands for a million objects.
TEST(ObjectTemplate, RefusesTemplatesThatTogetherGrowWithoutBound) {
    // No file here is large and none extends itself, so only a limit on the combined result can
    // stop this. Twenty doublings give 2^20 = 1048576 leaves, far above 100000 values.
    std::map<std::string, std::string> files{{"Step20.yaml", "tag: Leaf"}};
    for (int step = 0; step < 20; ++step)
        files[fmt::format("Step{}.yaml", step)] =
            fmt::format("children: {{A: {{extends: Step{0}}}, B: {{extends: Step{0}}}}}", step + 1);
    auto app = MakeApp(files);
    EXPECT_THAT([&] { app.Instantiate("Step0"); },
                ThrowsMessage<ContentError>(HasSubstr("makes the object larger than 100000 values")));
}

TEST(AssetDatabase, SharesAnAssetWhileItIsHeldAndFindsLabelsAndResources) {
    auto app = MakeApp({{"Resources/Tables/Prices.csv", "a,b"}});
    AssetDatabase& assets = AssetDatabase::Current();
    auto held = app.Await(assets.LoadAsync<TextAsset>("Prices"));
    // An address is the bare file name, while LoadResource wants the path below Resources without
    // the extension. Both lead to the same shared object, and a bare name gives null here.
    EXPECT_EQ(assets.LoadResource<TextAsset>("Tables/Prices"), held);
    EXPECT_FALSE(assets.LoadResource<TextAsset>("Prices"));
    EXPECT_THAT(assets.Addresses("Tables"), ElementsAre("Prices"));
    EXPECT_THROW(app.Await(assets.LoadAsync("Nothing")), ContentError);

    // The database keeps no owning pointer of its own, so dropping the last holder frees the
    // asset.
    const std::weak_ptr watch = held;
    held.reset();
    EXPECT_TRUE(watch.expired());
    // Shade.csv and the Shade.txt from MakeApp would share the address Shade although folder and
    // extension differ, so mounting again is refused.
    EXPECT_THROW(app.content.Write("Other/Shade.csv", ""); assets.Mount(app.content.Path()), ContentError);
}

} // namespace
