#pragma once

#include <jni.h>

#include "engine/ports/host.h"

namespace platform {

/// The host port over JNI: static methods of the host app's Java classes. For the thread that `env` belongs to.
class JniHost : public engine::Host {
public:
    explicit JniHost(JNIEnv& env) : env_(env) {}

    void call(const engine::HostMethod& method) override;
    void call(const engine::HostMethod& method, const std::string& argument) override;
    bool ask(const engine::HostMethod& method) override;
    void showMessage(const std::string& title, const std::string& text) override;

private:
    JNIEnv& env_;
};

/// Real UTF-8, which JNI's own string functions do not speak.
std::string toUtf8(JNIEnv& env, jstring text);

}  // namespace platform
