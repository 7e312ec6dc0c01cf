/*
 * Reads whole files, and replaces them by way of a temporary file beside the target. The new bytes
 * are written, synced and closed before a rename puts them in place, so the old contents stay
 * whole until then.
 */
#include "engine/disk_files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    // Each step runs only if the one before it succeeded. fflush must come before fsync, which
    // can't see bytes still in stdio's own buffer.
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    // The result is built before `file` is destroyed, so fclose can't change errno first.
    return written ? std::error_code() : lastError();
}

}  // namespace

std::error_code DiskFiles::read(const fs::path& path, std::string& bytes) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return lastError();
    bytes.clear();
    std::array<char, 1 << 16> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    // fread gives 0 both at the end of the file and on an error; only ferror tells them apart.
    return std::ferror(file.get()) ? lastError() : std::error_code();
}

std::error_code DiskFiles::replace(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    const fs::path temporary = path.string() + ".tmp";
    error = writeAndSync(temporary, bytes);
    if (!error) fs::rename(temporary, path, error);
    if (error) unlink(temporary.c_str());
    return error;
}

std::error_code DiskFiles::rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::exists(to, error)) return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, error);
    return error;
}

}  // namespace engine
