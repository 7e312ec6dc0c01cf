#pragma once

#include <string>

namespace engine {

/// A static method of one of the host's classes.
struct HostMethod {
    std::string className;
    std::string name;
};

/// The app that the game runs in. A class or method that it lacks is skipped without a word.
class Host {
public:
    virtual ~Host() = default;

    virtual void call(const HostMethod& method) = 0;
    virtual void call(const HostMethod& method, const std::string& argument) = 0;
    /// Calls a method that answers yes or no; a missing one answers no.
    virtual bool ask(const HostMethod& method) = 0;

    virtual void showMessage(const std::string& title, const std::string& text) = 0;
};

}  // namespace engine
