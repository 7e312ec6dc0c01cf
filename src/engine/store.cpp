/*
 * Keeps named booleans, ints and floats in memory and saves them as one JSON object. load() splits
 * the file into values_, which the getters read, and foreign_, entries of other kinds kept as text
 * so that writeFile() can put them back. Each save writes the whole file, and mutex_ guards the
 * values between callers and the background task. A file that cannot be read is moved aside before
 * anything is written in its place.
 */
#include "engine/store.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/text.h"

namespace engine {
namespace {

using nlohmann::json;

std::optional<StoredValue> storedValueOf(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (value.is_number_integer()) {
        // A double holds every int exactly, so the comparison is sound. 3000000000 does not fit
        // and becomes a foreign entry, written back as it was.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
        return value.get<int>();
    }
    if (std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

/// Nothing of ours nests, and writing back a very deep value would overflow the stack.
json parseShallow(const std::string& text) {
    constexpr int kDeepest = 64;
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > kDeepest;
        return !tooDeep;
    };
    json parsed = json::parse(text, watchDepth, /*allow_exceptions=*/false);
    // Bad syntax gives a discarded value and too much depth a null one. Neither is an object, so
    // load() takes both for damage.
    return tooDeep ? json() : parsed;
}

}  // namespace

Store::Store(Files& files, std::filesystem::path file, Observer& observer)
    : files_(files), file_(std::move(file)), observer_(observer) {
    load();
}

template <class T>
T Store::get(const std::string& key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    // Nothing is converted: a key that holds the int 3 reads as 0 through getFloat(), just like a
    // key that is absent.
    return found != values_.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : T{};
}

bool Store::getBool(const std::string& key) const {
    return get<bool>(key);
}
int Store::getInt(const std::string& key) const {
    return get<int>(key);
}
float Store::getFloat(const std::string& key) const {
    return get<float>(key);
}

void Store::set(const std::string& key, StoredValue value) {
    const std::scoped_lock lock(mutex_);
    values_[key] = value;
    if (std::ranges::find(unsavedKeys_, key) == unsavedKeys_.end()) unsavedKeys_.push_back(key);
}

// The caller must hold mutex_.
bool Store::writeFile() {
    if (closed_) return false;

    json object = json::object();
    for (const auto& [key, text] : foreign_) object[key] = json::parse(text);
    // Comes after the foreign entries so that a key set since the load replaces a foreign one of
    // the same name.
    for (const auto& entry : values_) std::visit([&](auto value) { object[entry.first] = value; }, entry.second);

    // If the unreadable file cannot be moved away the save fails, since replacing it would destroy
    // the only copy.
    std::error_code error = unreadableInPlace_ ? moveUnreadableAside() : std::error_code();
    if (!error) error = files_.replace(file_, object.dump(2) + '\n');
    // A full disk stays full: say so once, not at every coin.
    if (error && error != lastFailure_) logLine("cannot save " + file_.string() + ": " + error.message());
    lastFailure_ = error;
    return !error;
}

bool Store::flush() {
    const std::scoped_lock lock(mutex_);
    if (!writeFile()) return false;
    // Reached only after a successful write; on failure the keys stay listed for the next flush().
    // values_.at() finds them because set() stored each one. The observer is called with mutex_
    // held.
    for (const std::string& key : std::exchange(unsavedKeys_, {})) observer_.valueSaved(key, values_.at(key));
    return true;
}

bool Store::save(const std::string& key, StoredValue value) {
    set(key, value);
    return flush();
}

void Store::saveInBackground(const std::string& key, StoredValue value) {
    {
        // The lock must be released before backgroundSave_ is assigned: giving up a future from
        // std::async waits for its task, and that task needs mutex_ to finish. The same wait keeps
        // background saves from overlapping.
        const std::scoped_lock lock(mutex_);
        values_[key] = value;
        if (!lastFailure_) observer_.valueSaved(key, value);
    }
    backgroundSave_ = std::async(std::launch::async, [this] {
        const std::scoped_lock lock(mutex_);
        writeFile();
    });
}

void Store::waitForBackgroundSave() const {
    if (backgroundSave_.valid()) backgroundSave_.wait();
}

void Store::close() {
    const std::scoped_lock lock(mutex_);
    // Later values still change in memory, but writeFile() refuses them. So does a background save
    // that has not yet got the lock, so wait for it first if it must reach the disk.
    closed_ = true;
}

void Store::load() {
    std::string text;
    const std::error_code error = files_.read(file_, text);
    // No file yet is the normal first start and leaves the store empty.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return;

    const json object = error ? json() : parseShallow(text);
    if (!object.is_object()) {
        logLine("cannot read " + file_.string() + ": " + (error ? error.message() : "it is damaged"));
        // Set before the move, which clears it on success. If the move fails, the flag makes
        // writeFile() try again.
        unreadableInPlace_ = true;
        moveUnreadableAside();
        return;
    }
    for (const auto& [key, value] : object.items()) {
        if (const auto stored = storedValueOf(value)) {
            values_[key] = *stored;
        } else {
            foreign_[key] = value.dump();
        }
    }
}

std::error_code Store::moveUnreadableAside() {
    for (int number = 1;; ++number) {
        const std::string aside = file_.string() + formatted(".damaged-%d", number);
        const std::error_code error = files_.rename(file_, aside);
        // Relies on rename() reporting a taken name instead of overwriting it; then the next
        // number is tried, .damaged-2 after .damaged-1.
        if (error == std::errc::file_exists) continue;
        // If the file has vanished meanwhile there is nothing left to keep, and that counts as
        // success.
        if (error && error != std::errc::no_such_file_or_directory) return error;
        if (!error) logLine("the old save is kept as " + aside);
        unreadableInPlace_ = false;
        return {};
    }
}

}  // namespace engine
