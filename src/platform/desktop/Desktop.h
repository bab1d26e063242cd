#pragma once

#include "platform/Prelude.h"

namespace Platform {

enum class NetworkMode { Auto, On, Off };

struct DesktopOptions {
    std::string title = "Quillaro";
    /// A PNG file; the window does without when it is missing.
    std::filesystem::path icon;
    /// Empty for the user's standard data folder.
    std::filesystem::path dataFolder;
    /// What the game is told about the network. `Off` also refuses every request.
    NetworkMode network = NetworkMode::Auto;
    /// False for preferences that live in memory only and never touch `prefs.db`.
    bool keepPreferences = true;
};

/// The player's computer. What keeps it from starting is thrown as one line that can be shown to her.
class Desktop {
public:
    explicit Desktop(const DesktopOptions& options);
    ~Desktop();

    Device GetDevice();

private:
    struct Machine;
    std::unique_ptr<Machine> machine;
};

} // namespace Platform
