#pragma once

#include "engine/device/Files.h"
#include "foundation/Prelude.h"

namespace Brevant::MD5Utils {

/// 32 upper-case hexadecimal digits; empty, with the reason in the log, when the file cannot be read.
inline std::string GetMD5HashFromFile(const std::filesystem::path& fileName) {
    std::string digest;
    Log::Guard([&] { digest = Files::Md5OfFile(fileName); });
    for (char& digit : digest)
        digit = static_cast<char>(std::toupper(digit));
    return digest;
}

} // namespace Brevant::MD5Utils
