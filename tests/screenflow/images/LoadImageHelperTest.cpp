/*
 * Checks how local sprites and downloaded pictures reach Image components, with a server on this
 * machine in place of the network. The server counts its requests and answers with the status that
 * the test has set. It handles them on threads of its own, hence the atomics.
 */
#include "screenflow/images/LoadImageHelper.h"

#include <atomic>

#include <gmock/gmock.h>

#include "support/FoundationApp.h"
#include "support/LoopbackServer.h"

using namespace Brevant;
using testing::Contains;
using testing::HasSubstr;

namespace {

class LoadImageHelperTest : public testing::Test {
protected:
    LoadImageHelperTest() { app.machine.system.SetNetworkReachable(true); }

    Image& At(std::string_view name) { return canvas->Find(name)->Get<Image>(); }
    // The search includes the image's own object, so a second Image means that the icon hangs
    // below it.
    bool ShowsIcon(std::string_view name) { return At(name).Object().GetAllInChildren<Image>().size() > 1; }

    // A is half transparent, so a fade that ended at 1 instead of the image's own alpha would be
    // noticed.
    Testing::FoundationApp app{{.files = {{"Avatars.yaml", R"({extends: Kit_Canvas, children: {
        A: {Image: {color: [1, 1, 1, 0.5]}}, B: {Image: {}}}})"}}}};
    Ref<SceneObject> canvas = app.Instantiate("Avatars");
    LoadImageHelper& images = app.Get<LoadImageHelper>();

    const std::string png = ReadFile(AssetDatabase::Current().FileOf("Icon_Star"));
    // The handler uses this, the status and the picture, so all three stand before the server and
    // outlive it.
    std::atomic<int> requests = 0;
    std::atomic<int> status = 200;
    Testing::LoopbackServer server{[this](const httplib::Request& request, httplib::Response& response) {
        ++requests;
        response.status = status;
        // Other paths send text that claims to be a PNG, so a loader that trusted the content type
        // would be caught.
        response.set_content(request.path == "/star.png" ? png : "no picture", "image/png");
    }};
    const std::string url = server.Url("/star.png");
};

TEST_F(LoadImageHelperTest, AnUnknownLocalSpriteGivesTheStandIn) {
    EXPECT_EQ(app.Await(images.LoadLocalSprite("Icon_Star"))->address, "Icon_Star");
    EXPECT_EQ(app.Await(images.LoadLocalSprite("Nowhere"))->address, "None_Texture");
}

TEST_F(LoadImageHelperTest, OneDownloadServesAllAndFadesInBehindTheIcon) {
    int icons = 0;
    const Task<> shown = images.LoadSpriteFromUrl(At("A"), url, [&](Image&) { ++icons; });
    const auto sprite = images.LoadSpriteFromUrl(url);
    // The task is dropped at once, and B is still without a sprite below, while the other two
    // loads finish.
    images.LoadSpriteFromUrl(At("B"), url);
    EXPECT_EQ(At("A").color.a, 0);
    app.Await(shown);
    app.RunFor(0.6);
    EXPECT_NE(At("A").sprite, nullptr);
    EXPECT_EQ(At("A").sprite, sprite.Result());
    EXPECT_EQ(At("A").color.a, 0.5f);
    EXPECT_EQ(At("A").mode, ImageMode::Auto);
    EXPECT_FALSE(ShowsIcon("A"));
    EXPECT_EQ(At("B").sprite, nullptr);

    // The picture is there already: B gets it without a frame in between, no icon is asked for,
    // and the server sees no second request.
    images.LoadSpriteFromUrl(At("B"), url, [&](Image&) { ++icons; });
    EXPECT_EQ(At("B").sprite, sprite.Result());
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(requests, 1);
}

TEST_F(LoadImageHelperTest, AFailedDownloadCanBeTriedAgain) {
    status = 503;
    app.Await(images.LoadSpriteFromUrl(At("A"), url));
    EXPECT_THAT(app.log.TakeErrors(), Contains(HasSubstr("503")));
    EXPECT_TRUE(ShowsIcon("A"));

    status = 200;
    // The same address again: the failure must not have been kept as its result.
    app.Await(images.LoadSpriteFromUrl(At("A"), url));
    app.RunFor(0.6);
    EXPECT_EQ(At("A").color.a, 0.5f);
    EXPECT_FALSE(ShowsIcon("A"));
}

TEST_F(LoadImageHelperTest, RefusesFilesAndWhatIsNoPicture) {
    // The first is a real picture, refused for how it is addressed; the second arrives but is
    // text; the third is empty.
    for (const std::string& bad :
         {"file://" + AssetDatabase::Current().FileOf("Icon_Star").string(), server.Url("/text"), std::string()}) {
        EXPECT_EQ(app.Await(images.LoadTextureFromUrl(bad)), nullptr);
        EXPECT_THAT(app.log.TakeErrors(), Contains("LoadTextureFromUrl " + bad + " - Null texture"));
    }
}

TEST_F(LoadImageHelperTest, AnImageMayGoWhileItsPictureIsOnTheWay) {
    // The image goes before the answer comes, and the task still has to end.
    const Task<> shown = images.LoadSpriteFromUrl(At("A"), url);
    canvas->DestroyImmediate();
    EXPECT_TRUE(app.RunUntil([&] { return shown.IsDone(); }));
}

} // namespace
