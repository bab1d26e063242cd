/*
 * Checks how the game's asset service loads, shares, keeps and frees assets and scenes. The
 * service holds a loaded asset until its key is released or the scene it was loaded for is
 * unloaded. The tests therefore watch assets through weak pointers, which expire as soon as nobody
 * holds the asset any more. Errors and warnings are read from the captured log.
 */
#include <gmock/gmock.h>

#include "foundation/assets/ComponentReference.h"
#include "support/FoundationApp.h"

namespace Brevant {
namespace {

using testing::ElementsAre;

class GameAssetsTest : public testing::Test {
protected:
    // Returns a weak pointer so that the test itself keeps nothing alive, and whether it has
    // expired shows whether the service still holds the asset.
    std::weak_ptr<TextAsset> Load(std::string_view key, bool isAutoUnload = true, std::string_view scene = {}) {
        return app.Await(assets.LoadAssetAsync<TextAsset>(key, isAutoUnload, scene));
    }

    Testing::FoundationApp app{{.files = {{"Notes/One.txt", "one"},
                                          {"Notes/Two.txt", "two"},
                                          {"Three.txt", "three"},
                                          {"Speaker.yaml", "AudioSource: {}"},
                                          {"Garden.yaml", "children: {Rose: {}}"},
                                          {"Beach.yaml", "children: {Shell: {}}"}}}};
    // Refers into the app, so it has to be declared after it.
    IGameAssets& assets = app.Get<IGameAssets>();
};

TEST_F(GameAssetsTest, OneLoadServesEverybodyUntilItIsReleasedAndFreed) {
    // The handle and the forced result own the asset too. They end with the inner block, and from
    // then on only the service can keep it alive.
    std::weak_ptr<TextAsset> loaded;
    {
        const auto handle = assets.LoadAssetAsync<TextAsset>("One");
        EXPECT_THAT(assets.GetLoadingAssets(), ElementsAre("One"));
        // Finishes the pending load at once, and the earlier handle must then yield the same
        // object and not a second copy.
        const auto forced = assets.ForceLoadAsset<TextAsset>("One");
        EXPECT_EQ(app.Await(handle), forced);
        loaded = forced;
    }
    EXPECT_TRUE(assets.LoadAssetAsync<TextAsset>("One").IsDone());
    EXPECT_FALSE(loaded.expired());
    assets.ReleaseAsset("One");
    EXPECT_TRUE(loaded.expired());

    // The key is no longer held, so a second release changes nothing and is logged.
    assets.ReleaseAsset("One");
    EXPECT_EQ(app.log.Count("Cannot ReleaseAsset RuntimeKey 'One'"), 1);
}

TEST_F(GameAssetsTest, AKeyReleasedWhileItLoadsIsNotKept) {
    std::weak_ptr<TextAsset> loaded;
    {
        const auto handle = assets.LoadAssetAsync<TextAsset>("One");
        // The caller still gets the asset through the handle, but the service must not keep it
        // when the load completes.
        assets.ReleaseAsset("One");
        loaded = app.Await(handle);
    }
    EXPECT_TRUE(loaded.expired());
}

TEST_F(GameAssetsTest, ASceneTakesOnlyItsOwnAssetsAlong) {
    app.Await(assets.LoadSceneAsync("Garden"));
    // Without a scene name the asset goes to the active scene, Garden, whereas the next one is
    // tied to Beach by name.
    const auto ofGarden = Load("One");
    const auto ofBeach = Load("Two", true, "Beach");
    // Three is first loaded for Garden, then released and loaded again without automatic
    // unloading. The old entry must not linger, or unloading Garden would take the pinned asset
    // along.
    Load("Three");
    assets.ReleaseAsset("Three");
    const auto pinned = Load("Three", false);

    assets.UnloadUnusedAssets("Garden");
    // The second call finds nothing left for Garden and must not try to release the same keys
    // again, which the log count below would show.
    assets.UnloadUnusedAssets("Garden");
    app.Step();
    EXPECT_TRUE(ofGarden.expired());
    EXPECT_FALSE(ofBeach.expired());
    EXPECT_FALSE(pinned.expired());
    EXPECT_FALSE(World::Current().FindScene("Garden"));
    EXPECT_EQ(app.log.Count("Cannot ReleaseAsset"), 0);
}

TEST_F(GameAssetsTest, ADeferredSceneOpensOnRequestAndAReplacedOneLoadsAnew) {
    app.Await(assets.LoadSceneAsync("Garden"));
    // The last argument holds back activation: Beach is loaded, but Garden stays active however
    // many steps pass here.
    const SceneInstance beach = app.Await(assets.LoadSceneAsync("Beach", LoadSceneMode::Single, false));
    app.Step(3);
    EXPECT_EQ(World::Current().ActiveScene().Name(), "Garden");

    std::string arrivedIn;
    // The callback reads the active scene itself, so it proves that the switch is complete before
    // waiters are told.
    beach.ActivateAsync().WhenDone(app.Get<SignalBus>(), [&] { arrivedIn = World::Current().ActiveScene().Name(); });
    app.Step();
    EXPECT_EQ(arrivedIn, "Beach");

    // Opening Beach in Single mode removed the first Garden, so the service must load it again
    // rather than hand out the old result.
    app.Await(assets.LoadSceneAsync("Garden"));
    EXPECT_EQ(World::Current().ActiveScene().Name(), "Garden");
}

TEST_F(GameAssetsTest, BadRequestsFailTheirOwnCaller) {
    EXPECT_THROW(Load("Missing"), ContentError);
    // The address exists, but its content is not a TextAsset.
    EXPECT_THROW(Load("Speaker"), ContentError);
    EXPECT_THROW(assets.PreloadAsync<TextAsset>("Garden", {}), std::invalid_argument);
    EXPECT_THROW(assets.LoadAssetAsync<TextAsset>(AssetReference{}), std::invalid_argument);
    // An empty key gives null and one logged error instead of an exception. The failures above
    // leave no error in the log, since their callers got them.
    EXPECT_TRUE(Load("").expired());
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(testing::StartsWith("Unable to load load assets")));
}

TEST_F(GameAssetsTest, LabelsStandForTheAssetsOfAFolder) {
    EXPECT_EQ(app.Await(assets.LoadAssetsByLabelAsync("Notes")).size(), 2);
    EXPECT_TRUE(assets.LoadAssetAsync<TextAsset>("Two").IsDone());
    // Notes stands for One and Two, so its intersection with the key Two is Two alone. The union
    // with Three names each asset once, in alphabetical order.
    EXPECT_THAT(app.Await(assets.DownloadDependenciesAsync({"Notes", "Two"}, MergeMode::Intersection)),
                ElementsAre("Two"));
    EXPECT_THAT(app.Await(assets.DownloadDependenciesAsync({"Notes", "Three"}, MergeMode::Union)),
                ElementsAre("One", "Three", "Two"));
}

TEST_F(GameAssetsTest, AComponentReferenceMakesAndReleasesInstances) {
    SceneObject& parent = World::Current().Create("Parent");
    parent.localPosition = {1, 0, 0};
    const ComponentReference<AudioSource> reference{{"Speaker"}};
    const auto handle = reference.InstantiateAsync({3, 4, 0}, {1, 0, 0, 0}, parent);
    const Ref<AudioSource> speaker = app.Await(handle);
    // The position given is in world space: 3 less the parent's 1 leaves a local x of 2. Without a
    // position the instance sits at its parent's place.
    EXPECT_EQ(speaker->Object().localPosition, Vector3(2, 4, 0));
    EXPECT_EQ(app.Await(reference.InstantiateAsync(parent))->Object().Position(), Vector3(1, 0, 0));

    // The parent was not made by the service, so it is refused and stays. The released speaker is
    // gone after the next step.
    EXPECT_FALSE(assets.DestroyAssetInstance(parent));
    reference.ReleaseInstance(handle);
    app.Step();
    EXPECT_FALSE(speaker);
}

} // namespace
} // namespace Brevant
