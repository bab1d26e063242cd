/*
 * Pools of copies made from a template are taken through their life: spawning, recycling,
 * destruction from outside, and the end of the scene they belong to. The app is given its content
 * as small in-memory files, and the counts of pooled and spawned copies show which state each copy
 * is in. Destroyed objects are noticed through references that turn empty.
 */
#include <gmock/gmock.h>

#include "foundation/pools/ObjectPoolExtensions.h"
#include "support/FoundationApp.h"

namespace Brevant {
namespace {

class ObjectPoolManagerTest : public testing::Test {
protected:
    static std::shared_ptr<ObjectTemplate> Star() { return AssetDatabase::Current().Load<ObjectTemplate>("Star"); }

    // Stocked asks for three copies of Star at its start, and the scale of 2 lets a test see
    // whether a reused copy is reset.
    Testing::FoundationApp app{
        {.files = {{"Star.yaml", "{scale: 2, AudioSource: {}}"},
                   {"Stocked.yaml", "StartupPool: {startupPools: [{size: 3, templateObject: Star}]}"}}}};
    ObjectPoolManager& pools = app.Get<ObjectPoolManager>();
};

TEST_F(ObjectPoolManagerTest, ARecycledCopyComesBackFreshlyPlaced) {
    const auto star = Star();
    const Ref<SceneObject> first = pools.Spawn(star);
    EXPECT_EQ(first->Path(), "ObjectPoolManager/[Pool] Star/Star");
    EXPECT_EQ(pools.CountPooled(star), 0);
    EXPECT_EQ(pools.CountSpawned(star), 1);

    first->localScale = Vector3(0);
    ObjectPoolExtensions::Recycle(first);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_THAT([&] { pools.Recycle(first); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("[Pool] Star/Star, maybe you already")));

    SceneObject& sky = World::Current().Create("Sky");
    sky.localPosition = {0, 5, 0};
    EXPECT_EQ(ObjectPoolExtensions::Spawn(star, sky, Vector3(1, 2, 0)), first);
    EXPECT_TRUE(first->IsActiveInHierarchy());
    // The position is given in world space: below a parent at height 5, a height of 2 becomes 2 -
    // 5 = -3.
    EXPECT_EQ(first->localPosition, Vector3(1, -3, 0));
    EXPECT_EQ(first->localScale, Vector3(2));
    EXPECT_FALSE(pools.Spawn(PoolTemplate()));
}

TEST_F(ObjectPoolManagerTest, DestroyedCopiesAreSkippedAndAnExistingPoolKeepsItsSize) {
    app.Instantiate("Stocked");
    // The pool already exists with three copies, so the request for ten changes nothing.
    pools.CreatePool(Star(), 10);
    EXPECT_EQ(pools.CountAllPooled(), 3);

    // These copies die behind the pool's back, and the next spawn must not hand one out.
    for (const Ref<SceneObject>& copy : pools.GetPooled(Star()))
        copy->DestroyImmediate();
    const Ref<AudioSource> spawned = pools.Spawn<AudioSource>(Star());
    EXPECT_THAT(pools.GetSpawned<AudioSource>(Star()), testing::ElementsAre(spawned));

    pools.Recycle(spawned->Object(), 1.0);
    // The delay is one second: at 0.9 the copy is still out, and at 1.1 it is back.
    app.RunFor(0.9);
    EXPECT_EQ(pools.CountSpawned(Star()), 1);
    app.RunFor(0.2);
    EXPECT_EQ(pools.CountSpawned(Star()), 0);
}

TEST_F(ObjectPoolManagerTest, APoolEndsWithItsSceneAndFreesItsTemplate) {
    app.OpenScene();
    const Ref<SceneObject> copy = app.Await(pools.Spawn("Star"));
    // Moving the copy to the lasting scene does not save it, because it ends with its pool.
    World::Current().MoveToScene(*copy, World::Current().PersistentScene());
    // A weak pointer does not keep the template loaded, so it expires once the pool lets go.
    const std::weak_ptr<ObjectTemplate> loaded = Star();

    app.OpenScene();
    app.Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(loaded.expired());
    EXPECT_TRUE(app.Await(pools.Spawn<AudioSource>("Star")));
    EXPECT_THROW(app.Await(pools.Spawn("Missing")), ContentError);
}

TEST_F(ObjectPoolManagerTest, TheEndOfAnEmptiedPoolLeavesItsSuccessorAlone) {
    const auto star = Star();
    const Ref<ObjectPool> old = pools.CreatePool(star, 2);
    pools.CleanUpAll(star);
    const Ref<SceneObject> copy = pools.Spawn(star);
    // The old pool goes only after a new one has taken over the template. Its end must not remove
    // the new pool's entry, or the copy would no longer be counted.
    old->Object().Destroy();
    app.Step();
    EXPECT_EQ(pools.CountSpawned(star), 1);

    pools.DestroyPool(star);
    app.Step();
    EXPECT_FALSE(copy);
}

TEST_F(ObjectPoolManagerTest, NothingIsSpawnedForAParentThatDiedDuringTheLoad) {
    SceneObject& book = World::Current().Create("Book");
    const auto spawning = pools.Spawn("Star", book);
    // The parent goes while the load is still pending, so the wait ends in a cancellation and no
    // stray copy is left.
    book.DestroyImmediate();
    EXPECT_THROW(app.Await(spawning), OperationCancelled);
    EXPECT_EQ(pools.CountSpawned(Star()), 0);
}

} // namespace
} // namespace Brevant
