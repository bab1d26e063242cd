/*
 * Launches the authoring tool on the shipped content, overlaid with the test's files, and compares
 * what it writes with what was shipped. Test and tool share one `ToolSession`, which is filled in
 * before the launch and bound in the tool's container. No frame runs until the test calls
 * `WaitUntilDone`, so the session can still be changed before that, and the editor can be fetched
 * only afterwards.
 */
#include "support/ToolApp.h"

#include "apps/launch/Launch.h"
#include "engine/device/Files.h"
#include "game/tool/ToolScreen.h"

namespace Testing {

using namespace Engine;

ToolApp::ToolApp(const ToolAppSettings& settings)
    : TestApp({.files = settings.files, .registerTypes = Quillaro::Launch::RegisterAllTypes, .shippedContent = true}) {
    session->level = settings.level;
    session->saveAndQuit = settings.saveAndQuit;
    Quillaro::Launch::Start(app,
                            {.firstScene = Quillaro::SceneName::ToolLoadingScene,
                             .bindings = [this](Engine::Container& container) { container.BindInstance(session); }});
}

void ToolApp::WaitUntilDone() {
    const auto isDone = [this] {
        if (app.HasQuit())
            return true;
        // A session that saves and quits is done only when the app has quit. An open book would
        // end the wait too early, before the pages are written.
        if (session->saveAndQuit)
            return false;
        const auto editors = World::Current().FindAll<Quillaro::ToolEditor>();
        return !editors.empty() && editors.front()->IsOpen();
    };
    if (!RunUntil(isDone))
        throw std::runtime_error("The tool did not open its book");
}

Quillaro::ToolEditor& ToolApp::Editor() {
    const auto editors = World::Current().FindAll<Quillaro::ToolEditor>();
    if (editors.empty())
        throw std::runtime_error("The authoring scene is not open");
    return *editors.front();
}

std::string ToolApp::Written(const std::string& address) const {
    // Reads from the test's own folder, so the page must have been given in `files` or written
    // there by the tool.
    return Files::Read(content.Path() / (address + ".txt"));
}

std::string ToolApp::Shipped(const std::string& address) {
    return Files::Read(Testing::ShippedInstallation().assets / "QuillaroBase/BookDressUp" / (address + ".txt"));
}

} // namespace Testing
