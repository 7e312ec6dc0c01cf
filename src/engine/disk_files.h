/*
 * Declares the disk-backed form of Files, whose calls report failure through the error code they
 * return.
 */
#pragma once

#include "engine/ports/files.h"

namespace engine {

/// The real file system.
class DiskFiles : public Files {
public:
    // `bytes` is untouched if the file can't be opened, but holds a partial read if reading fails
    // later.
    std::error_code read(const std::filesystem::path& path, std::string& bytes) override;
    std::error_code replace(const std::filesystem::path& path, std::string_view bytes) override;
    std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
};

}  // namespace engine
