/*
 * Checks the dependency container: the order in which a scene's services live and die, which
 * binding a constructor gets, what errors say, and how pools reuse objects. Workers and the Clerk
 * write each stage of their lives into the fixture's Journal, so that most tests compare its
 * lines. The fixture binds that Journal by reference, and scene containers find it through their
 * parent.
 */
#include <gmock/gmock.h>

#include "engine/di/Pool.h"
#include "support/TestApp.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal {
    std::vector<std::string> lines;
};

template <char letter>
struct Worker : IInitializable, ITickable, IDisposable {
    explicit Worker(Journal& journal) : journal(journal) { Note("new"); }
    ~Worker() override { Note("delete"); }
    void Initialize() override { Note("initialize"); }
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }
    void Note(const char* what) { journal.lines.push_back(fmt::format("{} {}", what, letter)); }

    Journal& journal;
    DESCRIBE(Worker, (IInitializable, ITickable, IDisposable))
};

struct Foreman {
    Foreman(std::vector<ITickable*> crew, const Journal& journal) : crew(std::move(crew)), journal(journal) {}
    std::vector<ITickable*> crew;
    const Journal& journal;
};

// Hen and Egg need each other, which makes the loop for the error test. Egg asks for the Journal
// first, so trouble with that is met before the loop.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    Egg(Journal&, Hen&) {}
};

struct Clerk : Component {
    void OnInjected() override { journal->lines.emplace_back("injected"); }
    void Awake() override { journal->lines.emplace_back("awake"); }
    void OnDestroy() override { journal->lines.emplace_back("destroyed"); }

    Injected<Journal> journal;
    DESCRIBE(Clerk, (Component), journal)
};

// Named in Office.yaml beside the scene's context. The bindings stand in the order a, b, but b
// alone is eager.
struct OfficeInstaller : Installer {
    void InstallBindings(Container& container) override {
        container.Bind<Worker<'a'>>().AsInterfaces();
        container.Bind<Worker<'b'>>().AsInterfacesAndSelf().Eager();
        container.Bind<Clerk>().FromScene();
    }
    DESCRIBE(OfficeInstaller, (Installer))
};

struct ContainerTest : testing::Test {
    ContainerTest() { container.BindReference(journal); }

    // Declared before the app, so that it is destroyed after it: workers and components still
    // write their last lines while the app goes down.
    Journal journal;
    Testing::TestApp app{{
        .files = {{"Office.yaml", "children: {Context: {OfficeInstaller: }, Desk: {Clerk: }}"}, {"Street.yaml", "{}"}},
        .registerTypes = [](TypeRegistry& types) { types.Add<Clerk, OfficeInstaller>(); },
    }};
    Container& container = app.Container();
};

TEST_F(ContainerTest, ASceneOpensTicksAndClosesInOrder) {
    SceneLoader& scenes = SceneLoader::Current();
    const Ref<Scene> office = scenes.Open(*AssetDatabase::Current().Load<ObjectTemplate>("Office"));
    EXPECT_EQ(scenes.CurrentContainer().Resolve<Clerk>().Object().Path(), "Desk");
    // The Clerk is bound in the scene's container, and the app's container does not look down into
    // it.
    EXPECT_FALSE(container.TryResolve<Clerk>());

    app.Await(scenes.Activate(AssetDatabase::Current().Load<ObjectTemplate>("Street")));
    EXPECT_FALSE(office);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "Street");
    // The Clerk is injected and awake before any worker is made. Being eager, b is made before a,
    // but from there on the order of binding holds. Disposal comes before the scene's objects are
    // destroyed, and deletion after.
    EXPECT_THAT(journal.lines,
                ElementsAre("injected", "awake", "new b", "new a", "initialize a", "initialize b", "tick a", "tick b",
                            "dispose a", "dispose b", "destroyed", "delete a", "delete b"));
}

TEST_F(ContainerTest, ConstructorsGetListsAndWhatIsBoundIntoThemOnly) {
    container.Bind<Worker<'a'>>().As<ITickable>();
    container.Bind<Worker<'b'>>().As<ITickable>().Into<Foreman>();
    container.Bind<Journal>().Into<Foreman>();

    // The crew gets the general worker a and also b, which is bound for Foreman alone. For the
    // Journal, the binding into Foreman wins over the fixture's reference. Anyone else still sees
    // one worker and the fixture's Journal.
    const auto foreman = container.Create<Foreman>();
    EXPECT_EQ(foreman->crew.size(), 2U);
    EXPECT_NE(&foreman->journal, &journal);
    EXPECT_EQ(container.ResolveAll<ITickable>().size(), 1U);
    EXPECT_EQ(&container.Resolve<Journal>(), &journal);
}

TEST_F(ContainerTest, ErrorsNameTheChain) {
    const auto resolve = [&] { container.Resolve<Hen>(); };
    container.Bind<Hen>();
    EXPECT_THAT(resolve, ThrowsMessage<ResolveError>("Nothing is bound for Egg (Hen -> Egg)"));
    container.Bind<Egg>();
    EXPECT_THAT(resolve, ThrowsMessage<ResolveError>("Circular dependency on Hen (Hen -> Egg -> Hen)"));
    // A second binding beside the fixture's reference, so that a Journal can no longer be chosen.
    container.Bind<Journal>();
    EXPECT_THAT(resolve, ThrowsMessage<ResolveError>(HasSubstr("Several services are bound for Journal")));
}

TEST_F(ContainerTest, AComponentOnANewObjectIsInjectedBeforeItWakesAndOutlivesScenes) {
    container.Bind<Clerk>().FromNewObject();
    SceneLoader::Current().Open(*AssetDatabase::Current().Load<ObjectTemplate>("Street"));
    // The object lies in the persistent scene and not in Street, although that was opened just
    // before.
    EXPECT_EQ(container.Resolve<Clerk>().Object().GetScene(), &World::Current().PersistentScene());
    EXPECT_THAT(journal.lines, ElementsAre("injected", "awake"));
}

TEST_F(ContainerTest, APoolReusesWhatIsLetGo) {
    container.Bind<Pool<Worker<'a'>>>();
    auto& pool = container.Resolve<Pool<Worker<'a'>>>();
    // The first worker stays in use while it is held. The second is let go at once, so the third
    // spawn takes it again and only two are made.
    const auto kept = pool.Spawn();
    pool.Spawn();
    pool.Spawn();
    EXPECT_THAT(journal.lines, ElementsAre("new a", "new a"));
}

TEST_F(ContainerTest, SignalsMustBeDeclared) {
    SignalBus bus;
    EXPECT_THAT([&] { bus.Fire<Journal>(); }, ThrowsMessage<std::logic_error>("The signal Journal is not declared"));
}

} // namespace
