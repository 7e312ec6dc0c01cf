#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/observer.h"
#include "engine/ports/files.h"

namespace engine {

/// The saved key-value store: one flat JSON object. Safe from any thread.
/// A key that is absent, or holds a value of another type, reads as false or 0.
class Store {
public:
    Store(Files& files, std::filesystem::path file, Observer& observer);

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;

    void set(const std::string& key, StoredValue value);
    /// Puts every value on disk, all or nothing. A failure is reported and the values wait for the next flush.
    bool flush();
    /// Sets and flushes.
    bool save(const std::string& key, StoredValue value);
    /// Sets, and starts the flush on another thread: for what is saved in the middle of fast play, where a frame
    /// can't wait for the disk. These two are for the engine's thread alone.
    void saveInBackground(const std::string& key, StoredValue value);
    void waitForBackgroundSave() const;

    /// Waits for a flush under way and allows no other, so that the process may end at once.
    void close();

private:
    template <class T>
    T get(const std::string& key) const;
    void load();
    bool writeFile();
    std::error_code moveUnreadableAside();

    Files& files_;
    const std::filesystem::path file_;
    Observer& observer_;

    mutable std::mutex mutex_;
    std::map<std::string, StoredValue> values_;
    /// Entries of the file that are none of our three types, as JSON text; they are written back untouched.
    std::map<std::string, std::string> foreign_;
    std::vector<std::string> unsavedKeys_;
    std::error_code lastFailure_;
    bool unreadableInPlace_ = false;
    bool closed_ = false;
    /// Last, so that it is waited for before the rest goes.
    std::future<void> backgroundSave_;
};

}  // namespace engine
