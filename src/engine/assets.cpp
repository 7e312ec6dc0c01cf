#include "engine/assets.h"

#include <utility>

#include "engine/text.h"

namespace engine {

Assets::Assets(Files& files, std::filesystem::path folder, Observer& observer)
    : files_(files), folder_(std::move(folder)), observer_(observer) {}

bool Assets::load(const std::string& name, const std::function<bool(std::string)>& decode) {
    // A file that the game writes itself may be there next time; an asset will not.
    const bool mayChange = std::filesystem::path(name).is_absolute();
    if (!mayChange && failed_.contains(name)) return false;

    const std::filesystem::path path = folder_ / name;
    std::string bytes;
    const std::error_code error = files_.read(path, bytes);
    if (!error && decode(std::move(bytes))) return true;

    if (failed_.insert(name).second) {
        logLine("going on without " + path.string() + ": " + (error ? error.message() : "the file is damaged"));
        observer_.assetMissing(name);
    }
    return false;
}

}  // namespace engine
