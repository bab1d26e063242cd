#pragma once

#include "apps/launch/Launch.h"
#include "platform/common/Installation.h"
#include "platform/desktop/Desktop.h"

namespace Quillaro::Launch {

struct CommandLine {
    Platform::DesktopOptions desktop;
    Platform::Installation installation = Platform::Installation::Find();
    Options launch;
};

/// The whole `main` of a program in a window: reads the arguments over `defaults`, runs until the app quits, and turns
/// whatever keeps it from starting into one line and a failing exit status.
int RunOnDesktop(int argc, char** argv, const std::string& description, CommandLine defaults = {});

} // namespace Quillaro::Launch
