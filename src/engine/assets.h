#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/observer.h"
#include "engine/ports/files.h"

namespace engine {

/// The asset folder. A file that is missing or damaged is reported once, and the game goes on without it.
class Assets {
public:
    Assets(Files& files, std::filesystem::path folder, Observer& observer);

    /// Reads a file and hands its bytes to `decode`, which says whether they were sound.
    /// An absolute path names a file outside the folder, such as a saved photo.
    bool load(const std::string& name, const std::function<bool(std::string bytes)>& decode);
    /// For damage that shows only after `load` has returned.
    void reportDamaged(const std::string& name) { report(name, "the file is damaged"); }

private:
    void report(const std::string& name, const std::string& reason);

    Files& files_;
    const std::filesystem::path folder_;
    Observer& observer_;
    std::set<std::string> failed_;
};

}  // namespace engine
