#pragma once

#include "apps/launch/Launch.h"
#include "platform/common/Installation.h"
#include "platform/desktop/Desktop.h"

namespace CLI {
class App;
} // namespace CLI

namespace Quillaro::Launch {

struct CommandLine {
    Platform::DesktopOptions desktop;
    Platform::Installation installation = Platform::Installation::Find();
    Options launch;
};

/// The whole `main` of a program in a window: reads the arguments over `defaults`, runs until the app quits, and turns
/// whatever keeps it from starting into one line and a failing exit status.
int RunOnDesktop(int argc, char** argv, const std::string& description, CommandLine defaults = {});

/// Reads the arguments into `parser`'s options. False when they only asked for help or the version, which has then been
/// printed. Throws what is wrong with them.
bool ParseArguments(CLI::App& parser, int argc, char** argv);

/// Runs the app in a window until it quits, and gives the exit status: a failure when the saved game could not be
/// opened, which the game has told. Throws what keeps it from starting.
int RunInWindow(CommandLine options);
/// Runs the app without a window or a loudspeaker, on stepped time, until it quits. Throws when that takes longer
/// than `seconds` of its time.
void RunHeadless(const CommandLine& options, double seconds);
/// Calls `program` and gives its exit status. A bad argument or whatever it throws becomes one line on the error
/// output and a failing status.
int ReportFailures(const std::function<int()>& program);

} // namespace Quillaro::Launch
