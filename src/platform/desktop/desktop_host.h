#pragma once

#include "engine/ports/host.h"

namespace platform {

/// The host on a desktop, where there is no ad network and no store page: those calls only write to the log.
class DesktopHost : public engine::Host {
public:
    /// When `online`, a rewarded video counts as watched at once.
    explicit DesktopHost(bool online) : online_(online) {}

    void call(const engine::HostMethod& method) override;
    void call(const engine::HostMethod& method, const std::string& argument) override;
    bool ask(const engine::HostMethod& method) override;
    void showMessage(const std::string& title, const std::string& text) override;

private:
    bool online_;
};

}  // namespace platform
