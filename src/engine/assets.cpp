/*
 * Reads files and hands their bytes to a decoder. A failure in reading or decoding ends in
 * `report`, whose set of failed names limits the log and the observer to one message for each
 * name, and lets `load` skip relative names that failed before.
 */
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

    std::string bytes;
    // Joining an absolute name to the folder gives the name alone.
    const std::error_code error = files_.read(folder_ / name, bytes);
    if (!error && decode(std::move(bytes))) return true;
    error ? report(name, error.message()) : reportDamaged(name);
    return false;
}

void Assets::report(const std::string& name, const std::string& reason) {
    if (!failed_.insert(name).second) return;
    logLine("going on without " + (folder_ / name).string() + ": " + reason);
    observer_.assetMissing(name);
}

}  // namespace engine
