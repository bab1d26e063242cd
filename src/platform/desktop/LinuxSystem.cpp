/*
 * Describes the Linux computer to the game and does its small errands with the network, clipboard
 * and browser. The constructor gathers the facts once from SDL, uname and files under /sys and
 * /etc, and most of them have a fallback where the source says nothing. The other methods act at
 * the moment they are called. A failed clipboard write throws, while a link that cannot be opened
 * is only logged.
 */
#include "platform/desktop/LinuxSystem.h"

#include <fstream>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/device/Files.h"
#include "platform/common/Sdl.h"

namespace Platform {
namespace {

using SdlText = Owned<char, SDL_free>;

// A missing file, an empty file and an empty first line all give the fallback.
std::string FirstLine(const char* file, std::string fallback) {
    std::string line;
    std::ifstream stream(file);
    return std::getline(stream, line) && !line.empty() ? line : fallback;
}

// Codes must match exactly: "pt" gives "Portuguese", while a code outside the table, such as "nn",
// gives "Unknown".
std::string LanguageName(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
        {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},
        {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
        {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    for (const auto& [candidate, name] : Names)
        if (candidate == code)
            return std::string(name);
    return "Unknown";
}

// True when a running interface other than loopback has an IPv4 or IPv6 address. It does not tell
// whether the internet answers.
bool HasLiveInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    // Frees the whole list on either return below; `first` stays valid for the loop.
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool live = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        // An interface without an address is listed with a null `ifa_addr`, so that is tested
        // before the family.
        if (live && entry->ifa_addr &&
            (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6))
            return true;
    }
    return false;
}

} // namespace

LinuxSystem::LinuxSystem(const DesktopOptions& options) : network(options.network) {
    // Zeroed, so that the names read as empty strings if uname fails.
    utsname kernel{};
    uname(&kernel);
    facts.model = FirstLine("/sys/class/dmi/id/product_name", "PC");
    facts.make = FirstLine("/sys/class/dmi/id/sys_vendor", "Unknown");
    facts.platform = kernel.sysname;
    facts.operatingSystem = fmt::format("{} {}", kernel.sysname, kernel.release);
    // The machine id is confidential; only a digest that is particular to this game leaves here.
    facts.identifier = Files::Md5("quillaro:" + FirstLine("/etc/machine-id", kernel.nodename));

    facts.processorCount = SDL_GetCPUCount();
    facts.memoryMegabytes = SDL_GetSystemRAM();
    const std::string graphicsBytes = FirstLine("/sys/class/drm/card0/device/mem_info_vram_total", "0");
    // The shift turns bytes into mebibytes: 8589934592 becomes 8192. Without the file the text is
    // "0", and so is the result.
    facts.graphicsMegabytes = static_cast<int>(std::strtoll(graphicsBytes.c_str(), nullptr, 10) >> 20);

    const Owned<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
    // "C" is the locale of a system with no language set; it counts as unknown and becomes "en"
    // without a country.
    const bool known = locale && locale->language && std::string_view(locale->language) != "C";
    facts.languageCode = known ? locale->language : "en";
    facts.countryCode = known && locale->country ? locale->country : "";
    facts.language = LanguageName(facts.languageCode);

    // A folder given by the caller is made absolute, so a later change of working directory does
    // not move it.
    facts.dataFolder = options.dataFolder.empty()
                           ? SdlText(Required(SDL_GetPrefPath("", "Quillaro"), "find the data folder")).get()
                           : std::filesystem::absolute(options.dataFolder);
}

bool LinuxSystem::IsNetworkReachable() const {
    // Only Auto looks at the interfaces, afresh on each call; On and Off are fixed answers.
    return network == NetworkMode::Auto ? HasLiveInterface() : network == NetworkMode::On;
}

std::string LinuxSystem::Clipboard() const {
    const SdlText text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void LinuxSystem::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        ThrowSdlError("write to the clipboard");
}

void LinuxSystem::OpenUrl(const std::string& url) {
    // The desktop's opener would run or show any local file just as readily.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        Log::Warning(fmt::format("Not opening \"{}\": it is not a web address", url));
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

} // namespace Platform
