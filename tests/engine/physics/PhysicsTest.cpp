/*
 * Checks 2D queries, mouse events and collision exits against one small scene, Table. Hits turns a
 * query into the names of what it met, in order, and Witness notes the events that reach its
 * object. Drawing order decides what lies on top, so that sorting orders and groups in the scene
 * matter as much as places and sizes.
 */
#include <gmock/gmock.h>

#include "engine/physics/SpriteCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

struct Witness final : Component, IMouseHandler, ICollisionExitHandler {
    void OnMouseDown() override {
        // The note is made first, because after DestroyImmediate this component is gone and its
        // members must not be touched.
        calls += "down ";
        if (vanishes)
            Object().DestroyImmediate();
    }
    void OnMouseDrag() override { calls += "drag "; }
    void OnMouseUp() override { calls += "up "; }
    void OnCollisionExit2D(Collider2D& other) override { calls += "left:" + other.Object().name; }

    std::string calls;
    bool vanishes = false;

    DESCRIBE(Witness, (Component))
};

struct Physics : testing::Test {
    std::string Hits(Vector2 origin, Vector2 direction = {}, std::size_t room = 10, float length = INFINITY) {
        // The query fills at most `room` entries and returns how many it filled; the rest are cut
        // off before the names are read. Without a direction it asks for a point.
        std::vector<RaycastHit2D> hits(room);
        hits.resize(Physics2D::Current().Raycast(origin, direction, hits, length));
        std::string names;
        for (const RaycastHit2D& hit : hits)
            names += hit.collider->Object().name + ' ';
        return names;
    }
    // Adds a further Witness at each call, even where the object has one.
    Witness& Watch(std::string_view path) { return root->Find(path)->Add<Witness>(); }

    Testing::TestApp app{{.files = {{"Table.yaml", R"(
Camera: {}
children:
  Book:
    SortingGroup: {sortingOrder: 5}
    BoxCollider2D: {size: [2, 2]}
    children:
      Hat:
        SpriteRenderer: {sortingOrder: 2}
        BoxCollider2D: {}
        children: {Badge: {BoxCollider2D: {size: [0.2, 0.2]}}}
      Shoe: {SpriteRenderer: {sortingOrder: 1}, BoxCollider2D: {}}
  Rug: {SpriteRenderer: {sortingOrder: 4}, BoxCollider2D: {}}
  Off: {BoxCollider2D: {enabled: false}}
  Flat: {BoxCollider2D: {}, scale: [0, 1]}
  Stick: {BoxCollider2D: {size: [2, 0.1], offset: [1, 0]}, position: [0, 3], rotation: [0, 0, 45], scale: 2}
)"}}}};
    Ref<SceneObject> root = app.Instantiate("Table");
};

TEST_F(Physics, APointHitsFromTheTopDown) {
    // Book's group of order 5 lies as a whole above Rug with 4, although Hat and Shoe have only 2
    // and 1 inside it.
    EXPECT_EQ(Hits({}), "Badge Hat Shoe Book Rug ");
    EXPECT_EQ(Hits({0.4f, 0}, {}, 2), "Hat Shoe ");
    // The Stick starts at (0, 3) and runs 2 x 2 = 4 units up at 45 degrees, to about (2.83, 5.83).
    // Unturned, it would cover the next point, (2.7, 3), instead.
    EXPECT_EQ(Hits({2.7f, 5.7f}), "Stick ");
    EXPECT_EQ(Hits({2.7f, 3}), "");
}

TEST_F(Physics, ARayHitsTheNearestFirstWithinItsLength) {
    EXPECT_EQ(Hits({-5, 0.3f}, {9, 0}), "Book Hat Shoe Rug ");
    // Book's edge at -1 is 4 units away and Hat's at -0.5 is 4.5, so 4.2 reaches only Book. The
    // length is in world units, whatever the length of the direction.
    EXPECT_EQ(Hits({-5, 0.3f}, {9, 0}, 10, 4.2f), "Book ");
    EXPECT_EQ(Hits({-5, 0.3f}, {-1, 0}), "");
    EXPECT_EQ(Physics2D::Current().Raycast({-5, 0}, {2, 0}).point, Vector2(-1, 0));
}

// A picture that is no target hides from points and rays what is drawn beneath it, there only.
TEST_F(Physics, APictureThatIsNoTargetCoversWhatIsDrawnBeneathIt) {
    SceneObject& veil = World::Current().Create("Veil");
    // Kept inactive until the sprite and the flag are set, so that nothing wakes half set up.
    veil.SetActive(false);
    auto& picture = veil.Add<SpriteRenderer>();
    // 120 pixels are 1.2 units, so the veil reaches 0.6 to each side and (0.7, 0) lies beside it.
    picture.sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Pixels({120, 120})), Vector2(0.5f));
    picture.sortingOrder = 4;
    veil.Add<SpriteCollider2D>().isTarget = false;
    veil.SetActive(true);
    EXPECT_EQ(Hits({}), "Badge Hat Shoe Book ") << "over the rug, under the book";
    EXPECT_EQ(Hits({-5, 0.3f}, {9, 0}), "Book Hat Shoe ");
    EXPECT_EQ(Hits({0.7f, 0}), "Book ") << "beside it";

    picture.sortingOrder = 6;
    EXPECT_EQ(Hits({}), "");
    EXPECT_EQ(Hits({0.7f, 0}), "Book ");
}

TEST_F(Physics, ABoxFitsItsSprite) {
    SceneObject& object = World::Current().Create("Dress");
    object.SetActive(false);
    object.Add<SpriteRenderer>().sprite =
        std::make_shared<Sprite>(std::make_shared<Texture>(Pixels({100, 300})), Vector2(0, 1));
    object.Add<BoxCollider2D>().fitSprite = true;
    object.SetActive(true);
    // 100 x 300 pixels are 1 x 3 units, and the pivot at the top left puts them right of and below
    // the origin.
    EXPECT_EQ(object.Get<Collider2D>().Bounds(), (Rect{{0, -3}, {1, 0}}));
}

TEST_F(Physics, OnlyTheTopmostColliderIsPressedAndItFollowsThePointerAway) {
    const Witness& hat = Watch("Book/Hat");
    const Witness& shoe = Watch("Book/Shoe");
    app.Drag(app.ToScreen(Vector2(0.4f, 0)), {1, 1}, 2);
    // The Hat pressed first gets the drags and the release as well, and the Shoe beneath it hears
    // nothing.
    EXPECT_EQ(hat.calls, "down drag drag up ");
    EXPECT_EQ(shoe.calls, "");

    Physics2D::Current().isCoveredByUi = [](Vector2) { return true; };
    app.Tap(app.ToScreen(Vector2(0.4f, 0)));
    EXPECT_EQ(hat.calls, "down drag drag up ");
}

TEST_F(Physics, AHandlerMayDestroyItsObject) {
    Watch("Book/Hat").vanishes = true;
    // A second Witness on the same object, which the first destroys while the press is being
    // handed out.
    Watch("Book/Hat");
    app.Drag(app.ToScreen(Vector2(0.4f, 0)), {1, 1});
    EXPECT_FALSE(root->Find("Book/Hat"));
}

TEST_F(Physics, LeavingAColliderIsReportedOnce) {
    const Witness& rug = Watch("Rug");
    // At this height the Rug touches the lower end of the Stick. For the Book that it lay over
    // before, nothing is reported.
    root->Find("Rug")->localPosition.y = 4;
    app.Step(2);
    EXPECT_EQ(rug.calls, "");
    root->Find("Rug")->localPosition.y = 40;
    app.Step(2);
    // Two steps have passed since it left, yet there is one report.
    EXPECT_EQ(rug.calls, "left:Stick");
}

} // namespace
} // namespace Engine
