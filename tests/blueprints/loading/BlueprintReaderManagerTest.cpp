/*
 * Loads blueprint tables through whole app starts and checks which source each table came from. A
 * table's text says "shipped", "web" or "new", so reading row 1 reveals its origin. The resource
 * tests use files given in the settings. The web tests run a loopback server that first answers an
 * info request with a digest and an address and then serves the zip. Successive starts share one
 * data folder and one set of preferences, which is how restarts on the same device are played
 * through. The signals recorded during a load show its progress and that it came to an end.
 */
#include "blueprints/loading/BlueprintReaderManager.h"

#include <latch>

#include <boost/algorithm/string/case_conv.hpp>
#include <gmock/gmock.h>
#include <zip.h>

#include "apps/launch/Launch.h"
#include "blueprints/BlueprintTypes.h"
#include "blueprints/web/PreProcessBlueprintMobile.h"
#include "engine/device/Files.h"
#include "foundation/FoundationTypes.h"
#include "support/LoopbackServer.h"
#include "support/Tables.h"
#include "support/TestApp.h"

namespace Rowvane {
namespace {

using namespace testing;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The path is optional and holds a list of vectors, so a bad number in it makes a convenient
// conversion error.
struct Row {
    int Id = 0;
    std::string Text;
    std::optional<std::vector<Vector2>> Path;
    DESCRIBE(Row, (), Id, Text, Path)
};

struct Hats : GenericBlueprintReaderByRow<int, Row> {
    BLUEPRINT(Hats, "Hats")
};
struct Socks : GenericBlueprintReaderByRow<int, Row> {
    BLUEPRINT(Socks, "Socks")
};
// With the third argument set, this table is read from the resources even when a downloaded zip
// contains an entry for it.
struct Bows : GenericBlueprintReaderByRow<int, Row> {
    BLUEPRINT(Bows, "Bows", true)
};
// Shares the data name of Hats but has server scope, so it must stay empty although a matching
// file exists.
struct Secrets : GenericBlueprintReaderByRow<int, Row> {
    BLUEPRINT(Secrets, "Hats", true, BlueprintScope::Server)
};
// Inherits from a table without declaring a blueprint of its own, and the load reports it for
// that.
struct MoreHats : Hats {
    DESCRIBE(MoreHats, (Hats))
};

// Gives one row with the id 1 and a path of one vector. The text is not quoted, so it must not
// contain a comma.
std::string Csv(const std::string& text) {
    return "Id,Text,Path\n1," + text + ",1|2\n";
}

// The argument is spliced into the YAML of the blueprint config. Without it the tables come from
// the resources.
Testing::TestAppSettings Shipping(const std::string& config = "") {
    return {.files = {{"Resources/GameConfigs/VykConfig.yaml",
                       "type: VykConfig\ngameConfigs: [{type: BlueprintConfig, " + config + "}]"},
                      {"Resources/BlueprintData/Hats.csv", Csv("shipped")},
                      {"Resources/BlueprintData/Socks.csv", Csv("shipped")},
                      {"Resources/BlueprintData/Bows.csv", Csv("shipped")}},
            .registerTypes = [](TypeRegistry& types) {
                RegisterFoundationTypes(types);
                RegisterBlueprintTypes(types);
                types.Add<Hats, Socks, Bows>();
            }};
}

/// One start of an app, up to the end of its load.
struct Launch : Testing::TestApp {
    explicit Launch(const Testing::TestAppSettings& settings, bool isOnline = true) : TestApp(settings) {
        // Has to be set before the load below, which behaves differently without a network.
        machine.system.SetNetworkReachable(isOnline);
        auto& container = Container();
        // The tables are bound before the container starts, and the load resolves them from it
        // afterwards.
        Testing::BindTables(container);
        container.Start();

        // The subscriptions must exist before the load begins, or the first progress signals would
        // go unrecorded.
        auto& bus = container.Resolve<SignalBus>();
        bus.Subscribe<LoadBlueprintDataProgressSignal>(
            scope, [this](const auto& signal) { signals.push_back(fmt::format("got {}", signal.Percent())); });
        bus.Subscribe<ReadBlueprintProgressSignal>(scope, [this](const auto& signal) {
            signals.push_back(fmt::format("read {}/{}", signal.CurrentProgress, signal.MaxBlueprint));
        });
        bus.Subscribe<LoadBlueprintDataSucceedSignal>(scope, [this] { signals.emplace_back("done"); });
        // Waits for the load, so a test can check tables and signals as soon as the constructor
        // returns.
        Await(container.Resolve<BlueprintReaderManager>().LoadBlueprint());
    }

    template <class Table>
    std::string TextOf() {
        return Container().Resolve<Table>().GetDataById(1).Text;
    }

    std::vector<std::string> signals;
    // Owns the subscriptions whose handlers write to signals. It is declared after that list and
    // so is destroyed first.
    Scope scope;
};

TEST(BlueprintLoad, ReadsEveryTableFromTheResourcesAndCountsThem) {
    Launch app(Shipping());

    // Nothing is downloaded here, so the fetch reports completion at once, and the count of tables
    // starts at zero before the first is read.
    EXPECT_THAT(app.signals, ElementsAre("got 1", "read 0/3", "read 1/3", "read 2/3", "read 3/3", "done"));
    EXPECT_EQ(app.TextOf<Hats>(), "shipped");
    EXPECT_EQ(app.TextOf<Bows>(), "shipped");
}

TEST(BlueprintLoad, EveryShippedTableReads) {
    Launch app({.registerTypes = Quillaro::Launch::RegisterAllTypes, .shippedContent = true});

    const std::size_t tables = TypeRegistry::Current().DerivedFrom(typeid(IGenericBlueprintReader)).size();
    // Guards against an empty or nearly empty registry, for which the next check would prove
    // little.
    EXPECT_GT(tables, 10u);
    EXPECT_THAT(app.signals, Contains(fmt::format("read {0}/{0}", tables)));
}

TEST(BlueprintLoad, GoesOnPastTablesThatAreFaultyMissingOrNotForTheApp) {
    auto settings = Shipping();
    // The added line is row 3 because the header counts as row 1. The row before it is sound and
    // stays readable after the failure.
    settings.files["Resources/BlueprintData/Socks.csv"] = Csv("fine") + "2,bad,1|x\n";
    settings.files.erase("Resources/BlueprintData/Bows.csv");
    // The capture copies the old function before the assignment replaces it, so the new one can
    // call it first and then add two more tables.
    settings.registerTypes = [others = settings.registerTypes](TypeRegistry& types) {
        others(types);
        types.Add<Secrets, MoreHats>();
    };
    Launch app(settings);

    // Five tables are counted, but only Hats is read in full. The load still ends with its success
    // signal.
    EXPECT_THAT(app.signals, ElementsAre("got 1", "read 0/5", "read 1/5", "done"));
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre("Load Bows blueprint error!!!", HasSubstr("BlueprintData/Bows"),
                                                  HasSubstr("At: Socks.csv, row 3, column Path")));
    EXPECT_EQ(app.log.Count("Unable to load Bows from resource folder!!!"), 1);
    EXPECT_EQ(app.log.Count("MoreHats does not have BlueprintReaderAttribute yet"), 1);
    EXPECT_EQ(app.TextOf<Hats>(), "shipped");
    EXPECT_EQ(app.TextOf<Socks>(), "fine");
    EXPECT_THAT(app.Container().Resolve<Secrets>(), IsEmpty());
}

TEST(BlueprintLoad, AnInstalledZipIsCopiedToTheDataFolder) {
    auto settings = Shipping();
    settings.files["StreamingAssets/Blueprints_v1.0.zip"] = "bytes";
    Launch app(settings);
    // This file has the same relative path but lies in the data folder. The copy must come from
    // the installed file and not from this one.
    app.data.Write("StreamingAssets/Blueprints_v1.0.zip", "stale");

    app.Await(app.Container().Resolve<PreProcessBlueprintMobile>().LoadStreamAsset());

    EXPECT_EQ(Files::Read(app.data.Path() / "Blueprints_v1.0.zip"), "bytes");
}

std::string Zip(const Entries& entries) {
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "made.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    // The archive refers to the entries' text without copying it, so the entries must live until
    // the archive is closed.
    for (const auto& [name, text] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    // Closing is what writes the file, so it has to come before the read.
    zip_close(archive);
    return Files::Read(file);
}

using Responder = std::function<void(httplib::Response&)>;

// The handler owns the body, because it runs later on, after the caller's string may be gone.
Responder Sending(std::string body) {
    return [body = std::move(body)](httplib::Response& response) { response.set_content(body, "text/plain"); };
}

// The two responders are replaced by the test while the server may be reading them, so both sides
// take the mutex. Publish sets up an announcement together with its download, and a test may then
// change the announcement alone.
class BlueprintWebLoad : public Test {
protected:
    /// The endpoint announces `zip`; `responder` is what the download then meets.
    void Publish(const std::string& zip, Responder responder = {}, const std::string& url = {}) {
        // The digest goes out in upper case and the member names in mixed case, so the reader must
        // not depend on either. Announce takes the mutex itself and therefore has to return before
        // the lock below is taken.
        Announce(fmt::format(R"({{"data": {{"Blueprint": {{"version": "7", "HASH": "{}", "Url": "{}"}}}}}})",
                             boost::to_upper_copy(Files::Md5(zip)), url.empty() ? server.Url("/tables.zip") : url));
        const std::scoped_lock lock(mutex);
        download = responder ? std::move(responder) : Sending(zip);
    }

    void Announce(std::string answer) {
        const std::scoped_lock lock(mutex);
        info = Sending(std::move(answer));
    }

    Testing::TestAppSettings Settings() const {
        // The placeholder in the address is filled with the current version, so the request
        // arrives at /blueprints/7/info.
        auto settings = Shipping("isResourceMode: false, currentBlueprintVersion: '7', fetchBlueprintUri: '" +
                                 server.Url("/blueprints/{0}/info") + "'");
        // Sharing the preferences and the folder makes each new app a restart with what the last
        // one left behind.
        settings.preferences = preferences;
        settings.dataFolder = device.Path();
        return settings;
    }

    std::vector<std::string> ZipsOnDevice() const {
        std::vector<std::string> names;
        // Lists whatever lies in the folder, not just zips, so a leftover partial download would
        // fail the comparisons.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(device.Path()))
            names.push_back(entry.path().filename());
        return names;
    }

    const std::string goodZip = Zip({{"Hats.csv", Csv("web")}, {"Socks.csv", Csv("web")}});
    const std::string newZip = Zip({{"Hats.csv", Csv("new")}, {"Socks.csv", Csv("new")}});
    Testing::TempFolder device;
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>();

    std::mutex mutex;
    Responder info;
    Responder download;
    std::atomic<int> downloads = 0;
    // Declared last, so it is destroyed first, while the mutex and the responders its handler uses
    // still exist.
    Testing::LoopbackServer server{[this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        const bool isInfo = request.path == "/blueprints/7/info";
        // A request for another path than the info counts as a download, including one that
        // follows a redirect.
        downloads += isInfo ? 0 : 1;
        (isInfo ? info : download)(response);
    }};
};

TEST_F(BlueprintWebLoad, TakesTablesByEntryNameAndTheRestFromTheResources) {
    // Folders in an entry's name are ignored and a byte order mark is skipped, but case matters:
    // SOCKS.CSV does not serve the Socks table.
    Publish(
        Zip({{"../../Hats.csv", "\xEF\xBB\xBF" + Csv("web")}, {"b/SOCKS.CSV", Csv("web")}, {"Bows.csv", Csv("web")}}));
    Launch app(Settings());

    EXPECT_EQ(app.TextOf<Hats>(), "web");
    EXPECT_EQ(app.TextOf<Socks>(), "shipped");
    EXPECT_EQ(app.TextOf<Bows>(), "shipped");
    // Only Socks is reported as absent from the zip. Bows is not looked for there.
    EXPECT_EQ(app.log.Count("is not exists at the local folder"), 1);
    // The two reads in between are left open, and the start, the last count and the end are fixed.
    EXPECT_THAT(app.signals, ElementsAre("got 0", "got 1", "read 0/3", _, _, "read 3/3", "done"));
    EXPECT_THAT(ZipsOnDevice(), ElementsAre("Blueprints_v7.zip"));
}

TEST_F(BlueprintWebLoad, DownloadsOnlyWhatHasChangedAndWorksOffline) {
    Publish(goodZip);
    EXPECT_EQ(Launch(Settings()).TextOf<Hats>(), "web");
    // The second start finds the announced digest already on the device, so the number of
    // downloads stays at one.
    EXPECT_EQ(Launch(Settings()).TextOf<Hats>(), "web");
    EXPECT_EQ(downloads, 1);

    // The version is still 7 and only the digest differs, which is enough to bring about a new
    // download.
    Publish(newZip);
    EXPECT_EQ(Launch(Settings()).TextOf<Hats>(), "new");
    EXPECT_EQ(downloads, 2);

    Launch offline(Settings(), false);
    // Without a network the last zip is used. One error is logged, and the missing "got 0" shows
    // that no download began.
    EXPECT_EQ(offline.TextOf<Hats>(), "new");
    EXPECT_THAT(offline.log.TakeErrors(), SizeIs(1));
    EXPECT_THAT(offline.signals, Not(Contains("got 0")));
}

TEST_F(BlueprintWebLoad, TakesALowerCaseDigestAnUnknownSizeAndUtf16) {
    std::string utf16 = "\xFF\xFE";
    // A zero byte after each character makes little-endian UTF-16 out of Latin-1 text, since both
    // give é the same number.
    for (const char letter : Csv("caf\xE9"))
        utf16 += {letter, '\0'};
    const std::string zip = Zip({{"Hats.csv", utf16}});
    Publish(zip, [zip](httplib::Response& response) {
        // A chunked response carries no length, so the progress cannot be worked out on the way
        // and stays at 0 until the end.
        response.set_chunked_content_provider("application/zip", [zip](std::size_t, httplib::DataSink& sink) {
            sink.write(zip.data(), zip.size());
            sink.done();
            return true;
        });
    });
    // Replaces only the announcement made by Publish, this time with a lower-case digest and other
    // capitals in the member names.
    Announce(fmt::format(R"({{"data": {{"blueprint": {{"Version": "7", "Hash": "{}", "Url": "{}"}}}}}})",
                         Files::Md5(zip), server.Url("/tables.zip")));
    {
        // The block ends this app before the next one starts on the same folder.
        Launch app(Settings());
        EXPECT_EQ(app.TextOf<Hats>(), "café");
        EXPECT_THAT(app.signals, ElementsAre("got 0", "got 0", "got 1", "read 0/3", _, _, _, "done"));
    }
    // The zip that passed its download is up to date at the next start.
    EXPECT_EQ(Launch(Settings()).TextOf<Hats>(), "café");
    EXPECT_EQ(downloads, 1);
}

TEST_F(BlueprintWebLoad, WithoutAUsableZipTheResourcesAreRead) {
    for (const bool hasDamagedZip : {false, true}) {
        // The first pass has no zip at all and the second has a file that cannot be opened. The
        // damaged file adds one error to the two logged offline.
        if (hasDamagedZip)
            device.Write("Blueprints_v7.zip", "not a zip");
        Launch app(Settings(), false);

        EXPECT_EQ(app.TextOf<Hats>(), "shipped");
        EXPECT_THAT(app.log.TakeErrors(), SizeIs(hasDamagedZip ? 3 : 2));
        EXPECT_EQ(app.signals.back(), "done");
    }
}

TEST_F(BlueprintWebLoad, NoBadServerCostsTheLastGoodZip) {
    const Testing::TempFolder elsewhere;
    elsewhere.Write("local.zip", newZip);
    const std::string localFile = "file://" + (elsewhere.Path() / "local.zip").string();
    // Announces a size and sends the same chunk each time it is asked. When it is not to go on, it
    // returns false after the first chunk, which breaks the connection off: 40 bytes arrive of a
    // whole zip.
    const auto promising = [](std::size_t size, std::string chunk, bool goesOn) -> Responder {
        return [=](httplib::Response& response) {
            response.set_content_provider(size, "application/zip", [=](auto, auto, httplib::DataSink& sink) {
                return sink.write(chunk.data(), chunk.size()) && goesOn;
            });
        };
    };
    const auto redirecting = [](std::string url) -> Responder {
        return [=](httplib::Response& response) { response.set_redirect(url); };
    };

    // Each case arranges the server's answers and names a piece of the one error it should log.
    struct BadServer {
        const char* name;
        std::function<void()> arrange;
        const char* logged;
    };
    // The cases cover the announcement, the transfer, the digest and the unpacking in turn. For
    // the tampered zip the digest of one zip is announced and another is sent. The entry of 65 MiB
    // of blanks packs down to a small download, and the endless one promises 1 TiB in chunks of 1
    // MiB.
    const BadServer servers[] = {
        {"an answer that is no JSON", [&] { Announce("<html>"); }, ""},
        {"an answer without the members", [&] { Announce(R"({"data": {"blueprint": {"Url": 1}}})"); }, "lacks"},
        {"an answer too large", [&] { Announce(fmt::format(R"({{"data": "{}"}})", std::string(2 << 20, 'x'))); },
         "more than the"},
        {"an error status", [&] { Publish(newZip, [](auto& response) { response.status = 503; }); }, "503"},
        {"a cut download", [&] { Publish(newZip, promising(newZip.size(), newZip.substr(0, 40), false)); }, ""},
        {"a tampered zip", [&] { Publish(newZip, Sending(Zip({{"Hats.csv", Csv("evil")}}))); }, "digest"},
        {"no zip, with the right digest", [&] { Publish("plain text"); }, "Cannot unpack"},
        {"two entries of one name", [&] { Publish(Zip({{"a/Hats.csv", "1"}, {"b/Hats.csv", "2"}})); }, "two entries"},
        {"a zip bomb", [&] { Publish(Zip({{"Hats.csv", std::string(65 << 20, ' ')}})); }, "Cannot unpack"},
        {"an endless download", [&] { Publish(newZip, promising(1ul << 40, std::string(1 << 20, 'x'), true)); },
         "bytes"},
        {"a file address", [&] { Publish(newZip, {}, localFile); }, "protocol"},
        {"a redirect to a file", [&] { Publish(newZip, redirecting(localFile)); }, "protocol"},
        {"a redirect loop", [&] { Publish(newZip, redirecting("/tables.zip")); }, "redirects"},
    };
    Publish(goodZip);
    // An assertion, because the cases below mean nothing unless a good zip is already installed.
    ASSERT_EQ(Launch(Settings()).TextOf<Hats>(), "web");
    const Preferences::Values stored = preferences->Committed();

    for (const auto& [name, arrange, logged] : servers) {
        SCOPED_TRACE(name);
        arrange();
        Launch app(Settings());

        // The cases run one after another on the same device, so each also shows that the one
        // before left the zip usable.
        EXPECT_THAT(app.log.TakeErrors(), ElementsAre(HasSubstr(logged)));
        EXPECT_EQ(app.TextOf<Hats>(), "web");
        // The stored values must not change either, or a failed download could pass for the
        // current one at the next start.
        EXPECT_EQ(preferences->Committed(), stored);
        EXPECT_THAT(ZipsOnDevice(), ElementsAre("Blueprints_v7.zip"));
    }
}

TEST(BlueprintDownload, AServerThatNeverAnswersIsGivenUp) {
    Testing::TestApp app;
    std::latch givenUp(1);
    // The handler blocks until the test releases it, so the client sees a connection that stays
    // open and silent. The latch is declared before the server and outlives it.
    const Testing::LoopbackServer server([&](const auto&, auto&) { givenUp.wait(); });

    EXPECT_THROW(CurrentDevice().http.Get({.url = server.Url("/"), .stallTimeout = std::chrono::seconds(1)},
                                          [](std::string_view) {}),
                 HttpError);
    // Lets the waiting handler return before the server is destroyed.
    givenUp.count_down();
}

} // namespace
} // namespace Rowvane
