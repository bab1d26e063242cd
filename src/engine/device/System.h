#pragma once

#include <filesystem>
#include <string>

#include <boost/describe/enum.hpp>

#include "engine/device/DeviceInterface.h"

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp,
                        FaceDown)

struct DeviceFacts {
    std::string model;
    std::string make;
    std::string platform;        ///< "Linux"
    std::string operatingSystem; ///< "Linux 6.1.0"
    std::string language;        ///< In English: "French"
    std::string languageCode;    ///< "fr"
    std::string countryCode;     ///< "CA", or empty
    std::string identifier;      ///< Stable on one machine, and of no use to other programs.
    std::filesystem::path dataFolder;
    int processorCount = 0;
    int memoryMegabytes = 0;
    int graphicsMegabytes = 0; ///< 0 when the driver does not tell.
};

/// The operating system around the game. Main thread only.
class System : public DeviceInterface {
public:
    virtual const DeviceFacts& Facts() const = 0;
    /// Asks the machine only; sends nothing.
    virtual bool IsNetworkReachable() const = 0;
    virtual DeviceOrientation Orientation() const = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Shows a web address in the user's browser.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Hands the memory that lies free inside the heap back to the machine; worth it once much has been freed, as
    /// when a level gives way to the next.
    virtual void GiveFreeMemoryBack() = 0;
};

} // namespace Engine
