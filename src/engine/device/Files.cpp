/*
 * Reads, writes, hashes and unpacks whole files in memory. Failures that the code detects itself
 * go through Fail, which puts the action, the file and the reason into one message.
 */
#include "engine/device/Files.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <md5.h>
#include <unistd.h>
#include <zip.h>

namespace Engine::Files {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot {} {}: {}", action, file.string(), reason));
}

std::string LastSystemError() {
    return std::generic_category().message(errno);
}

// The handle closes itself with zip_discard, which drops the archive without writing anything
// back.
auto OpenZip(const std::filesystem::path& file) {
    int code = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail("unpack", file, reason);
    }
    return archive;
}

} // namespace

std::string Read(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::error_code error;
    // With an error code, a missing file is reported through Fail, not by the library's own
    // exception.
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        Fail("read", file, error.message());
    if (size > maxBytes)
        Fail("read", file, fmt::format("it holds {} bytes, more than the {} it may", size, maxBytes));
    std::string bytes(size, '\0');
    // Reading fewer bytes than measured counts as a failure, so a file that shrinks in between is
    // not returned padded with zeros.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        Fail("read", file, LastSystemError());
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // The thread id keeps two threads that write the same file from sharing a draft. The draft
    // lies beside its target because rename cannot cross file systems.
    const std::string draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(draft.c_str(), "wb"), std::fclose);
    // The order matters: fflush hands the bytes to the system, fsync puts them on the disk, and
    // only then does the draft take the file's name. Empty content skips fwrite, which would
    // report 0 items written.
    const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 &&
                         std::rename(draft.c_str(), file.c_str()) == 0;
    if (!written) {
        // Taken before the draft is removed, since that call may change errno.
        const std::string reason = LastSystemError();
        std::remove(draft.c_str());
        Fail("write", file, reason);
    }
}

std::string Md5OfFile(const std::filesystem::path& file) {
    return Md5(Read(file));
}

std::string Md5(std::string_view bytes) {
    // Holds the digits and the closing zero; the returned string copies them before the buffer
    // goes.
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest);
}

std::vector<ZipEntry> ReadZip(const std::filesystem::path& file, const std::function<bool(std::string_view)>& wanted,
                              std::size_t maxBytes) {
    const auto archive = OpenZip(file);
    std::vector<ZipEntry> entries;
    std::vector<char> chunk(64 << 10);
    std::size_t unpacked = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name)
            Fail("unpack", file, zip_strerror(archive.get()));
        // Names that end in a slash are folders.
        if (std::string_view(name).ends_with('/') || !wanted(name))
            continue;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen_index(archive.get(), index, 0),
                                                                        zip_fclose);
        if (!stream)
            Fail("unpack", file, zip_strerror(archive.get()));

        // The sizes an archive declares can lie, so count what really comes out.
        ZipEntry& entry = entries.emplace_back(ZipEntry{name});
        // Zero ends the entry, a negative count is an error.
        while (const zip_int64_t count = zip_fread(stream.get(), chunk.data(), chunk.size())) {
            if (count < 0)
                Fail("unpack", file, zip_file_strerror(stream.get()));
            unpacked += count;
            // The count runs across all accepted entries: with a limit of 100, entries of 60 and
            // 50 bytes fail at the second. Testing before the append keeps the stored bytes within
            // the limit.
            if (unpacked > maxBytes)
                Fail("unpack", file, fmt::format("it holds more than {} bytes", maxBytes));
            entry.bytes.append(chunk.data(), count);
        }
    }
    return entries;
}

} // namespace Engine::Files
