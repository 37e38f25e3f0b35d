/*
 * Carries the client's requests to static Java methods and Java's events back. The load hook
 * stores the machine and the activity class, on which every later call depends. Each request then
 * builds a short-lived call object, which finds the thread's environment, looks up the method,
 * converts the arguments, and on destruction clears what the call left behind. Events take the
 * opposite way: an exported function converts its values and hands them to the report functions,
 * which move them to the main thread.
 */
#include "controller/host/JavaHost.h"

#include <atomic>
#include <type_traits>

#include <jni.h>

#include "Base/TextUtil.h"
#include "engine/Log.h"

namespace {

// JNI wants slashes here. The names of the exported functions below spell the same class with
// underscores, so the two must change together.
constexpr const char* ActivityClassName = "com/game/Dornel";
constexpr jint JniVersion = JNI_VERSION_1_6;
// Room for the largest call: converting one text takes four references (bytes, charset, class,
// string), so the three texts of `installApp` take twelve.
constexpr jint LocalReferencesPerCall = 16;

// Null until the library is loaded by Java. Until then there is no environment, and requests are
// logged and skipped.
std::atomic<JavaVM*> javaMachine;

// Found while the library loads: a thread that Java did not start cannot see the application's classes.
std::atomic<jclass> activityClass;

/// Keeps a native thread attached to the Java machine until the thread ends.
class ThreadAttachment {
 public:
  // The machine is set only after a successful attach, so a thread that was attached by someone
  // else is not detached here.
  ~ThreadAttachment() {
    if (machine_) machine_->DetachCurrentThread();
  }

  JNIEnv* attach(JavaVM* machine) {
    JNIEnv* env = nullptr;
#ifdef __ANDROID__
    // A daemon thread does not hold up the shutdown of the Java machine. The branches differ
    // because Android's header declares the first parameter as `JNIEnv**` and the desktop one as
    // `void**`.
    const jint result = machine->AttachCurrentThreadAsDaemon(&env, nullptr);
#else
    const jint result = machine->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (result != JNI_OK) return nullptr;
    machine_ = machine;
    return env;
  }

 private:
  JavaVM* machine_ = nullptr;
};

JNIEnv* environmentOfThisThread() {
  JavaVM* machine = javaMachine;
  if (!machine) return nullptr;
  void* env = nullptr;
  // A thread that is already attached, such as one of Java's own, is used as it is. Only the
  // others get the thread-local attachment, whose destructor detaches them when they end.
  if (machine->GetEnv(&env, JniVersion) == JNI_OK) return static_cast<JNIEnv*>(env);
  thread_local ThreadAttachment attachment;
  return attachment.attach(machine);
}

// Most JNI functions must not be called while an exception is pending, so this runs between steps
// that may throw. It tells whether there was one.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// Texts cross as bytes and Java converts them, because JNI's own "UTF" functions garble what lies beyond the basic
// plane and may abort on bytes that are not UTF-8.
jstring toJava(JNIEnv* env, const std::string& text) {
  // Converting an earlier argument of the same call may have failed, and its exception is still
  // pending.
  if (env->ExceptionCheck()) return nullptr;
  const auto length = static_cast<jsize>(text.size());
  jbyteArray bytes = env->NewByteArray(length);
  jstring charset = bytes ? env->NewStringUTF("UTF-8") : nullptr;
  if (!charset) return nullptr;
  env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  // Taking the class from an object at hand avoids a lookup by name, which depends on the calling
  // thread.
  jclass stringClass = env->GetObjectClass(charset);
  jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
  return static_cast<jstring>(env->NewObject(stringClass, constructor, bytes, charset));
}

// The overload follows from the C++ type and must agree with the method's signature, since JNI
// does not check variadic arguments: `int` goes with `I`, `std::int64_t` with `J`, `bool` with
// `Z`.
jint toJava(JNIEnv* /*env*/, int number) { return number; }
jlong toJava(JNIEnv* /*env*/, std::int64_t number) { return number; }
jboolean toJava(JNIEnv* /*env*/, bool flag) { return flag ? JNI_TRUE : JNI_FALSE; }

// A null text becomes an empty one. The local references made here are released by the caller's
// frame, or by the return to Java when an exported function calls this.
std::string fromJava(JNIEnv* env, jobject text) {
  jstring charset = text ? env->NewStringUTF("UTF-8") : nullptr;
  if (!charset) return {};
  jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
  // After an exception there is no array to measure, so this check must come before its length is
  // read.
  if (clearException(env)) return {};
  std::string result(env->GetArrayLength(bytes), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
  return result;
}

/// One call of a static method of the activity. It leaves no local reference and no pending exception behind.
class ActivityCall {
 public:
  ActivityCall(const char* name, const char* signature) : name_(name) {
    if (env_ && activityClass) {
      // An exception left from before would make the lookup illegal.
      clearException(env_);
      hasFrame_ = env_->PushLocalFrame(LocalReferencesPerCall) == JNI_OK;
      if (hasFrame_) method_ = env_->GetStaticMethodID(activityClass, name, signature);
      // A missing method leaves a `NoSuchMethodError` pending, and a failed frame an
      // `OutOfMemoryError`. Either way the method stays null, which turns `run` into a no-op.
      clearException(env_);
    }
    if (!method_) engine::log("Can't not find static method ", name);
  }

  ActivityCall(const ActivityCall&) = delete;
  ActivityCall& operator=(const ActivityCall&) = delete;

  // Runs at the end of the full expression, when an answer has already been copied into a C++
  // value. Popping the frame frees all references of the call at once.
  ~ActivityCall() {
    if (!hasFrame_) return;
    if (clearException(env_)) engine::log("The Java method ", name_, " threw an exception");
    env_->PopLocalFrame(nullptr);
  }

  template <class Result = void, class... Arguments>
  Result run(const Arguments&... arguments) {
    return method_ ? invoke<Result>(toJava(env_, arguments)...) : Result();
  }

 private:
  template <class Result, class... JavaValues>
  Result invoke(JavaValues... values) {
    // If an argument could not be converted, Java is not called with a null in its place. The
    // destructor logs the exception.
    if (env_->ExceptionCheck()) return Result();
    if constexpr (std::is_void_v<Result>) {
      env_->CallStaticVoidMethod(activityClass, method_, values...);
    } else if constexpr (std::is_same_v<Result, bool>) {
      const jboolean answer = env_->CallStaticBooleanMethod(activityClass, method_, values...);
      // The value returned by a call that threw is meaningless, so the exception is checked before
      // the answer is used.
      return !env_->ExceptionCheck() && answer;
    } else {
      jobject answer = env_->CallStaticObjectMethod(activityClass, method_, values...);
      return env_->ExceptionCheck() ? Result() : fromJava(env_, answer);
    }
  }

  const char* name_;
  // An environment belongs to one thread, so a call object must be used and destroyed on the
  // thread that made it.
  JNIEnv* env_ = environmentOfThisThread();
  jmethodID method_ = nullptr;
  bool hasFrame_ = false;
};

constexpr const char* TakesText = "(Ljava/lang/String;)V";
constexpr const char* TakesTextAndInt = "(Ljava/lang/String;I)V";

}  // namespace

std::string JavaHost::getIdentificationDevice() {
  return ActivityCall("getIdentificationDevice", "()Ljava/lang/String;").run<std::string>();
}

void JavaHost::onLoginSuccess(const std::string& text) { ActivityCall("onLoginSuccess", TakesText).run(text); }

void JavaHost::openLinkWeb(const std::string& address) {
  // The address is the server's, and the phone would open any scheme that some app has claimed.
  constexpr std::string_view StoreScheme = "market://";
  if (!Util::isWebAddress(address) && !address.starts_with(StoreScheme)) {
    return engine::log("A link was not opened, because it is neither a web nor a store address");
  }
  ActivityCall("openLinkWeb", TakesText).run(address);
}

void JavaHost::sendIntentMsg(const std::string& text, int number) {
  ActivityCall("sendIntentMsg", TakesTextAndInt).run(text, number);
}

void JavaHost::callLiveAdmin(const std::string& phoneNumber) {
  ActivityCall("callLiveAdmin", TakesText).run(phoneNumber);
}

void JavaHost::sendToOther(const std::string& text) { ActivityCall("sendToOther", TakesText).run(text); }

void JavaHost::createNotify(const std::string& text, std::int64_t delay) {
  ActivityCall("createNotify", "(Ljava/lang/String;J)V").run(text, delay);
}

void JavaHost::purchase(const std::string& transaction, int product) {
  ActivityCall("purchase", TakesTextAndInt).run(transaction, product);
}

void JavaHost::onUpdatePurchase(const std::string& text, int status) {
  ActivityCall("onUpdatePurchase", TakesTextAndInt).run(text, status);
}

void JavaHost::showAd() { ActivityCall("showAd", "()V").run(); }

bool JavaHost::ktUngDungCaiDat(const std::string& package) {
  return ActivityCall("ktUngDungCaiDat", "(Ljava/lang/String;)Z").run<bool>(package);
}

void JavaHost::installApp(const std::string& first, const std::string& second, const std::string& third) {
  ActivityCall("installApp", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V").run(first, second, third);
}

void JavaHost::addPkWithCm(const std::string& package, const std::string& comment) {
  ActivityCall("addPkWithCm", "(Ljava/lang/String;Ljava/lang/String;)V").run(package, comment);
}

void JavaHost::openFanpage(const std::string& pageId) { ActivityCall("openFanpage", TakesText).run(pageId); }

void JavaHost::showLikeFb(int x, int y, bool visible) { ActivityCall("showLikeFb", "(IIZ)V").run(x, y, visible); }

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
  // Must come first, because the next line reads it.
  javaMachine = machine;
  JNIEnv* env = environmentOfThisThread();
  if (!env) return JNI_ERR;
  jclass found = env->FindClass(ActivityClassName);
  // The local reference dies when this function returns, so a global one is kept for the life of
  // the process. A class that is not found does not stop the loading; requests are then logged and
  // skipped.
  if (!clearException(env)) activityClass = static_cast<jclass>(env->NewGlobalRef(found));
  return JniVersion;
}

// Java finds this function by its name, which is made of the package, the class and the method.
JNIEXPORT void JNICALL Java_com_game_Dornel_updatePurchase(JNIEnv* env, jobject /*activity*/, jstring text,
                                                           jint value) {
  // The Java string is valid only during this call, so it is converted before the report is
  // queued.
  reportPurchaseFinished(fromJava(env, text), value);
}

JNIEXPORT void JNICALL Java_com_game_Dornel_onLoadedAdView(JNIEnv* /*env*/, jobject /*activity*/) { reportAdWatched(); }

JNIEXPORT void JNICALL Java_com_game_Dornel_clickLikeFanpage(JNIEnv* /*env*/, jobject /*activity*/, jint value) {
  reportFanpageLiked(value);
}

}  // extern "C"
