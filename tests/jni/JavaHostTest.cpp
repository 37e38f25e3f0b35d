/*
 * Checks the bridge between the client and its Java activity in both directions, inside a virtual
 * machine started in the test process. Calls on host() end in static methods of the Java class,
 * which keeps a record that askJava fetches as text; the way back leads from exported native
 * functions to hostCallbacks(). One machine serves all the tests, so SetUp empties the record left
 * by the test before and TearDown resets the callbacks.
 */
#include <thread>

#include <gmock/gmock.h>
#include <jni.h>

#include "controller/host/Host.h"
#include "engine/MainThread.h"
#include "tests/support/CapturedLog.h"

// The Java machine raises segmentation faults on purpose and never frees its own memory.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The playing card lies outside the 16-bit range. Java holds it as a surrogate pair, and JNI's
// modified UTF-8 writes it in six bytes instead of four, so plain UTF-8 passed straight through
// would not survive.
const std::string Text = "Tiến lên 🂡";

/// A real Java machine, in which the class `com.game.Dornel` has loaded the client's library.
class JavaActivity : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A process can hold only one Java machine, so a repeated run of the suite has to keep the
    // first.
    if (env_) return;
    std::string arguments[] = {"-Djava.class.path=" JAVA_CLASSES,
                               "-Dclient.library=" CLIENT_LIBRARY,
                               "-Xcheck:jni",
                               "-Xint",
                               "-XX:+UseSerialGC",
                               "-XX:-UsePerfData",
                               "-Xmx32m"};
    std::vector<JavaVMOption> options;
    // Each option points into its string, so the loop must go by reference and the strings must
    // live until the machine is created.
    for (std::string& argument : arguments) options.push_back({argument.data()});
    JavaVMInitArgs setup{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};
    JavaVM* machine = nullptr;
    if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env_), &setup) != JNI_OK) std::abort();
  }

  void SetUp() override {
    activity_ = env_->FindClass("com/game/Dornel");
    ASSERT_TRUE(activity_);
    askJava("takeCalls");
    // The checks switched on by -Xcheck:jni print their complaints to standard output, where
    // TearDown looks for them.
    testing::internal::CaptureStdout();
  }

  void TearDown() override {
    // Without the class SetUp stopped before the capture began, so there is no output to fetch.
    if (!activity_) return;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the machine's own checks complained";
    EXPECT_FALSE(env_->ExceptionCheck());
    hostCallbacks() = {};
  }

  std::string askJava(const char* method) {
    jmethodID id = env_->GetStaticMethodID(activity_, method, "()Ljava/lang/String;");
    auto* answer = static_cast<jstring>(env_->CallStaticObjectMethod(activity_, id));
    // The exception is not cleared. It is still pending in TearDown, which fails the test for it.
    if (env_->ExceptionCheck()) return "exception";
    const char* letters = env_->GetStringUTFChars(answer, nullptr);
    std::string text = letters;
    env_->ReleaseStringUTFChars(answer, letters);
    return text;
  }

  CapturedLog captured;

 private:
  static inline JNIEnv* env_ = nullptr;
  jclass activity_ = nullptr;
};

TEST_F(JavaActivity, EveryCallArrivesWithItsArguments) {
  host()->onLoginSuccess(Text);
  // The byte ff is not valid UTF-8 and arrives as the replacement character, with the rest of the
  // address intact. In the record below, TEXT stands where the argument was Text.
  host()->openLinkWeb("market://not UTF-8: \xff");
  host()->sendIntentMsg(Text, 8069);
  host()->callLiveAdmin("1900");
  host()->sendToOther("");
  // 2^40 = 1099511627776 needs more than 32 bits, so a value cut down to a Java int on its way
  // would show.
  host()->createNotify(Text, 1LL << 40);
  host()->purchase("T1", 2);
  host()->onUpdatePurchase("T1", -1);
  host()->installApp("a", "b", "c");
  host()->addPkWithCm("com.example", Text);
  host()->showLikeFb(200, 128, true);

  EXPECT_EQ(askJava("takeCalls"),
            "onLoginSuccess[TEXT]\n"
            "openLinkWeb[market://not UTF-8: \uFFFD]\n"
            "sendIntentMsg[TEXT, 8069]\n"
            "callLiveAdmin[1900]\n"
            "sendToOther[]\n"
            "createNotify[TEXT, 1099511627776]\n"
            "purchase[T1, 2]\n"
            "onUpdatePurchase[T1, -1]\n"
            "installApp[a, b, c]\n"
            "addPkWithCm[com.example, TEXT]\n"
            "showLikeFb[200, 128, true]\n");
  EXPECT_THAT(captured.lines(), IsEmpty());
}

TEST_F(JavaActivity, OnlyWebAndStoreAddressesAreOpened) {
  // The first two are dropped before they reach Java; the record holds the third alone.
  for (const char* address : {"tel:19001234", "file:///etc/hosts", "https://example.com/"})
    host()->openLinkWeb(address);

  EXPECT_EQ(askJava("takeCalls"), "openLinkWeb[https://example.com/]\n");
}

TEST_F(JavaActivity, QueriesAreAnsweredOnThreadsThatJavaDidNotStart) {
  // A JNIEnv is valid only on its own thread, so each of these has to be attached to the machine
  // before it can ask. The vector joins the threads when it goes out of scope, before TearDown
  // runs.
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([] {
      for (int call = 0; call < 100; ++call) {
        ASSERT_EQ(host()->getIdentificationDevice(), Text);
        ASSERT_EQ(host()->ktUngDungCaiDat(std::to_string(call)), call == 1);
      }
    });
  }
}

TEST_F(JavaActivity, AMethodThatIsMissingOrThrowsIsSkipped) {
  host()->openFanpage("page");
  host()->showAd();
  EXPECT_FALSE(host()->ktUngDungCaiDat("no number"));

  // Works only if the exceptions of the two calls before were cleared, since JNI allows hardly any
  // call while one is pending.
  EXPECT_EQ(host()->getIdentificationDevice(), Text);
  EXPECT_THAT(captured.lines(), ElementsAre("Can't not find static method openFanpage", HasSubstr("showAd threw"),
                                            HasSubstr("ktUngDungCaiDat threw")));
}

TEST_F(JavaActivity, TheExportedFunctionsReachTheirCallbacksInTheNextFrame) {
  std::vector<std::string> heard;
  hostCallbacks() = {
      .updatePurchase = [&](const std::string& text, int value) { heard.push_back(text + std::to_string(value)); },
      .onLoadedAdView = [&] { heard.emplace_back("ad"); },
      .clickLikeFanpage = [&](int value) { heard.push_back("like" + std::to_string(value)); },
  };

  EXPECT_EQ(askJava("reportBack"), "");
  // The functions only post their work. The callbacks run later, on the thread that runs the
  // posted tasks.
  EXPECT_THAT(heard, IsEmpty());
  engine::runPostedTasks();

  EXPECT_THAT(heard, ElementsAre(Text + "3", "-1", "ad", "like1"));
}

}  // namespace
