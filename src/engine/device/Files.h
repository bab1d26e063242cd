#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// Safe on any thread. Failures throw `std::runtime_error` naming the file.
namespace Engine::Files {

/// A file larger than `maxBytes` is an error, before it is read.
std::string Read(const std::filesystem::path& file,
                 std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

/// Replaces `file` in one step, so that a crash or a full disk leaves the old content. Creates missing folders.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// 32 lower-case hexadecimal digits.
std::string Md5OfFile(const std::filesystem::path& file);
std::string Md5(std::string_view bytes);

struct ZipEntry {
    std::string fullName; ///< As the archive has it: never use it as a path.
    std::string bytes;
};

/// The files whose full name `wanted` accepts, in archive order. Unpacking more than `maxBytes` in all is an error.
std::vector<ZipEntry> ReadZip(const std::filesystem::path& file, const std::function<bool(std::string_view)>& wanted,
                              std::size_t maxBytes = 64 << 20);

} // namespace Engine::Files
