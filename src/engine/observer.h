#pragma once

#include <string>
#include <variant>

namespace engine {

using StoredValue = std::variant<bool, int, float>;

/// Told of what happens inside the engine; for tools and tests.
class Observer {
public:
    virtual ~Observer() = default;

    /// A scene became the top one: at the start of its fade, and again when it is uncovered.
    virtual void sceneShown(const std::string& /*name*/) {}
    /// A flush put this value on disk, or has set out to in the background.
    virtual void valueSaved(const std::string& /*key*/, const StoredValue& /*value*/) {}
    virtual void assetMissing(const std::string& /*name*/) {}
};

}  // namespace engine
