/*
 * Carries the game's host calls to static Java methods, looked up by name and signature on each
 * call. StaticCall does the lookup and cleans up when it goes out of scope; the JniHost methods
 * make the call in between. Text crosses as UTF-8 bytes in both directions.
 */
#include "platform/jni/jni_host.h"

#include "platform/sdl/message_box.h"

namespace platform {
namespace {

/// One call into Java. It leaves no local reference and no exception behind, since the game never returns to Java
/// between calls.
class StaticCall {
public:
    StaticCall(JNIEnv& env, const engine::HostMethod& wanted, const char* signature) : env_(env) {
        constexpr jint kReferences = 8;
        // Every local reference made from here on belongs to this frame. A call with text needs
        // five: the class, the byte array, the String class, the charset name and the new string.
        env.PushLocalFrame(kReferences);
        owner = env.FindClass(wanted.className.c_str());
        // Skipped without a class, because an exception is then pending and the lookup must not
        // run. The method stays null, which callers have to check.
        if (owner) method = env.GetStaticMethodID(owner, wanted.name.c_str(), signature);
        env.ExceptionClear();  // a missing class or method is no error
    }
    ~StaticCall() {
        if (env_.ExceptionCheck()) env_.ExceptionDescribe();  // the host's own; this prints and clears it
        env_.PopLocalFrame(nullptr);
    }
    // A copy would pop the frame a second time.
    StaticCall(const StaticCall&) = delete;
    StaticCall& operator=(const StaticCall&) = delete;

    jclass owner = nullptr;
    jmethodID method = nullptr;

private:
    JNIEnv& env_;
};

/// Null, with an exception pending, if Java is out of memory.
jobject toJava(JNIEnv& env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(size);
    if (!bytes) return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass string = env.FindClass("java/lang/String");
    const jmethodID decode = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    // Decoding is left to Java's String constructor, since NewStringUTF expects modified UTF-8,
    // which encodes an emoji differently. The plain ASCII charset name is the same in both.
    return env.NewObject(string, decode, bytes, env.NewStringUTF("UTF-8"));
}

}  // namespace

void JniHost::call(const engine::HostMethod& method) {
    if (const StaticCall java(env_, method, "()V"); java.method) env_.CallStaticVoidMethod(java.owner, java.method);
}

void JniHost::call(const engine::HostMethod& method, const std::string& argument) {
    const StaticCall java(env_, method, "(Ljava/lang/String;)V");
    if (!java.method) return;
    // If the text could not be made, the call is skipped and the destructor of `java` clears the
    // exception.
    if (const jobject text = toJava(env_, argument)) env_.CallStaticVoidMethod(java.owner, java.method, text);
}

bool JniHost::ask(const engine::HostMethod& method) {
    const StaticCall java(env_, method, "()Z");
    // The check must come after the call, because the result means nothing if Java threw; the
    // answer is then false.
    return java.method && env_.CallStaticBooleanMethod(java.owner, java.method) && !env_.ExceptionCheck();
}

void JniHost::showMessage(const std::string& title, const std::string& text) {
    showMessageBox(title, text);
}

// Gives an empty string for null and also when getBytes throws, in which case the exception stays
// pending for the caller. No local frame is opened here, so the references last until the native
// method returns or an outer frame is popped.
std::string toUtf8(JNIEnv& env, jstring text) {
    if (!text) return {};
    const jmethodID encode = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, encode, env.NewStringUTF("UTF-8")));
    if (env.ExceptionCheck()) return {};
    // Sized by the encoded bytes, not by characters: "é" takes two.
    std::string utf8(static_cast<std::size_t>(env.GetArrayLength(bytes)), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

}  // namespace platform
