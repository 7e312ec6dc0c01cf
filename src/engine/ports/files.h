#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class Files {
public:
    virtual ~Files() = default;

    [[nodiscard]] virtual std::error_code read(const std::filesystem::path& path, std::string& bytes) = 0;
    /// All or nothing: after a failure, or a kill at any instant, the file holds its old bytes or the new ones.
    [[nodiscard]] virtual std::error_code replace(const std::filesystem::path& path, std::string_view bytes) = 0;
    /// Fails with `file_exists` rather than overwrite `to`.
    [[nodiscard]] virtual std::error_code rename(const std::filesystem::path& from,
                                                 const std::filesystem::path& to) = 0;
};

}  // namespace engine
