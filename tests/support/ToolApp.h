#pragma once

#include "game/tool/ToolEditor.h"
#include "support/TestApp.h"

namespace Testing {

struct ToolAppSettings {
    /// None for the boy's book.
    std::optional<int> level = 1;
    bool saveAndQuit = false;
    /// Content that replaces shipped files of the same address. The tool writes a page file where it was read, so
    /// a test that saves gives its own copy of the book here.
    std::map<std::string, std::string> files;
};

/// The authoring tool with the real content, launched but not yet run: the test runs it with `WaitUntilDone`.
class ToolApp : public TestApp {
public:
    explicit ToolApp(const ToolAppSettings& settings = {});

    /// Runs until the tool has quit or, unless it is to save and quit, has laid out the book.
    void WaitUntilDone();
    Quillaro::ToolEditor& Editor();
    Quillaro::ToolController& Tool() { return Editor().Object().Get<Quillaro::ToolController>(); }
    /// The page file as it is now in this test's content.
    std::string Written(const std::string& address) const;
    /// The shipped page file.
    static std::string Shipped(const std::string& address);
    /// A shipped page file, for `files`.
    static std::pair<std::string, std::string> CopyOf(const std::string& address) {
        return {address + ".txt", Shipped(address)};
    }

    std::shared_ptr<Quillaro::ToolSession> session = std::make_shared<Quillaro::ToolSession>();
};

} // namespace Testing
