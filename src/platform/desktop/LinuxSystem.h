/*
 * Answers the game's questions about a Linux desktop, partly from facts gathered at construction
 * and partly by asking the system at each call.
 */
#pragma once

#include "platform/common/Memory.h"
#include "platform/desktop/Desktop.h"

namespace Platform {

class LinuxSystem final : public System {
public:
    explicit LinuxSystem(const DesktopOptions& options);

    const DeviceFacts& Facts() const override { return facts; }
    bool IsNetworkReachable() const override;
    DeviceOrientation Orientation() const override { return DeviceOrientation::Portrait; }
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    void GiveFreeMemoryBack() override { Platform::GiveFreeMemoryBack(); }

private:
    // Filled in by the constructor; Facts() returns a reference, which is valid only as long as
    // this object.
    DeviceFacts facts;
    NetworkMode network;
};

} // namespace Platform
