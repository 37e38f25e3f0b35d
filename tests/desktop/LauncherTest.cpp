#include <csignal>
#include <sstream>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Files.h"
#include "tests/support/Eventually.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace files = engine::files;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

/// A program that a test started. It does not outlive the test.
class Process {
 public:
  explicit Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int output = ::open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    id_ = ::fork();
    if (id_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      std::signal(SIGINT, SIG_DFL);
      ::dup2(output, STDOUT_FILENO);
      ::dup2(output, STDERR_FILENO);
      ::execvp(arguments[0], arguments.data());
      ::_exit(127);
    }
    ::close(output);
  }

  ~Process() {
    send(SIGTERM);
    if (!exitCode(2s)) send(SIGKILL);
  }

  void send(int signal) const {
    if (!exitCode_ && id_ > 0) ::kill(id_, signal);
  }

  std::string output() const { return files::read(outputFile_).value_or(""); }

  /// Waits for a whole line that begins with `start`, and gives the rest of it.
  std::optional<std::string> awaitLine(const std::string& start) const {
    std::optional<std::string> rest;
    const auto isWritten = [&] {
      const std::string lines = "\n" + output();
      const auto begin = lines.find("\n" + start);
      const auto end = begin == std::string::npos ? begin : lines.find('\n', begin + 1);
      if (end != std::string::npos) rest = lines.substr(0, end).substr(begin + 1 + start.size());
      return rest.has_value();
    };
    return eventually(isWritten, 60s) ? rest : std::nullopt;
  }

  /// Nothing when it is still running after `patience`; the negated signal when one killed it.
  std::optional<int> exitCode(std::chrono::milliseconds patience = 20s) {
    int status = 0;
    if (!exitCode_ && eventually([&] { return ::waitpid(id_, &status, WNOHANG) == id_; }, patience)) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return exitCode_;
  }

 private:
  TemporaryFolder folder_;
  files::Path outputFile_ = folder_ / "output";
  pid_t id_ = 0;
  std::optional<int> exitCode_;
};

/// A display of the test's own, on which the test does what a window manager would.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (!eventually([this] { return !name().empty(); })) throw std::runtime_error("Xvfb: " + server_.output());
    display_.reset(XOpenDisplay(name().c_str()));
    if (!display_) throw std::runtime_error("Cannot open the display " + name());
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window may go while it is being looked at
  }

  std::string name() const {
    const std::string number = files::read(numberFile_).value_or("");
    return number.ends_with('\n') ? ":" + number.substr(0, number.size() - 1) : "";
  }

  /// The size of the window that is showing under this title, as "WxH"; empty when there is none.
  std::string sizeOf(const std::string& title) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_.get(), find(title), &attributes) || attributes.map_state != IsViewable)
      return "";
    return std::to_string(attributes.width) + "x" + std::to_string(attributes.height);
  }

  void close(const std::string& title) const {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = find(title),
                             .message_type = XInternAtom(display_.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display_.get(), event.xclient.window, False, NoEventMask, &event);
    XFlush(display_.get());
  }

  /// Moves the real pointer to a pixel of the window and clicks; false when that could not be done.
  bool click(const std::string& title, int x, int y) const {
    Process xdotool({"env", "DISPLAY=" + name(), "xdotool", "mousemove", "--window", std::to_string(find(title)),
                     std::to_string(x), std::to_string(y), "click", "1"});
    return xdotool.exitCode() == 0;
  }

 private:
  Window find(const std::string& title) const {
    Window ignored = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display_.get(), DefaultRootWindow(display_.get()), &ignored, &ignored, &children, &count);
    Window found = 0;
    for (const Window window : std::span(children, count)) {
      char* name = nullptr;
      if (XFetchName(display_.get(), window, &name) && name == title) found = window;
      XFree(name);
    }
    XFree(children);
    return found;
  }

  TemporaryFolder folder_;
  files::Path numberFile_ = folder_ / "number";
  Process server_{{"sh", "-c", R"(exec Xvfb -displayfd 3 -screen 0 1280x800x24 -extension GLX 3>"$0")", numberFile_}};
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display_{nullptr, XCloseDisplay};
};

class Launcher : public testing::Test {
 protected:
  /// Starts the launcher with nothing of the user's environment.
  Process start(const std::vector<std::string>& options, const std::string& display = "") const {
    const std::string folder = home.path();
    std::vector<std::string> command{"env", "-i", "HOME=" + folder, "XDG_RUNTIME_DIR=" + folder,
                                     "SDL_AUDIODRIVER=dummy"};
    command.emplace_back("DBUS_SESSION_BUS_ADDRESS=disabled:");  // or a bus is started for the virtual display
    if (!display.empty()) command.push_back("DISPLAY=" + display);
    command.emplace_back(LAUNCHER);
    command.insert(command.end(), options.begin(), options.end());
    return Process(command);
  }

  TemporaryFolder home;
};

TEST_F(Launcher, HelpAndVersionNeedNoDisplay) {
  for (const auto& [option, text] : {std::pair{"--help", "--payment-host"}, {"--version", "Pelvano 1."}}) {
    Process launcher = start({option});
    EXPECT_EQ(launcher.exitCode(), 0);
    EXPECT_THAT(launcher.output(), HasSubstr(text));
  }
}

TEST_F(Launcher, WhatPreventsALaunchIsSaidInOneLine) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--size", "big"}, "--size"},
      {{"--assets", home.path()}, "data0.txt is missing"},
      {{"--data-dir", "/dev/null/data"}, "/dev/null/data"},
      {{}, "display"},
  };
  for (const auto& [options, reason] : cases) {
    Process launcher = start(options);
    EXPECT_EQ(launcher.exitCode(), 1) << reason;
    EXPECT_THAT(launcher.output(), AllOf(MatchesRegex("pelvano: [^\n]*\n"), HasSubstr(reason)));
  }
}

TEST_F(Launcher, TheWindowOpensAndEachWayOfEndingIsClean) {
  constexpr int CloseButton = 0;
  const VirtualDisplay display;
  for (const int signal : {CloseButton, SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    Process launcher = start({"--size", "1000x600"}, display.name());
    ASSERT_TRUE(eventually([&] { return display.sizeOf("Pelvano") == "1000x600"; })) << launcher.output();

    signal == CloseButton ? display.close("Pelvano") : launcher.send(signal);

    EXPECT_EQ(launcher.exitCode(), 0) << launcher.output();
    ASSERT_TRUE(eventually([&] { return display.sizeOf("Pelvano").empty(); }));
  }
  EXPECT_EQ(std::filesystem::status(home / ".local/share/pelvano").permissions(), std::filesystem::perms::owner_all);
}

TEST_F(Launcher, MouseClicksLeadFromTheSplashToATableList) {
  const Process standIn({STANDIN, "--port", "0", "--http-port", "0", "--seed", "1"});
  std::string gamePort;
  std::string webPort;
  std::istringstream ports(standIn.awaitLine("listening port=").value_or(""));
  ASSERT_TRUE(std::getline(ports >> gamePort >> std::ws, webPort, '=') >> webPort) << standIn.output();

  const VirtualDisplay display;
  Process launcher =
      start({"--size", "1200x720", "--server", "127.0.0.1:" + gamePort, "--payment-host", "127.0.0.1:" + webPort},
            display.name());

  // Each click waits for the line after which the client takes it. The places are pixels from the top left.
  const struct {
    const char* after;
    int x;
    int y;
  } clicks[] = {
      {"Login screen shown", 1140, 666},  // play now
      {"CMD NEW : 107", 220, 330},        // the lobby has its last reply: the first game
      {"Room list shown", 600, 360},      // select the second room
      {"Room list shown", 600, 360},      // and enter it
  };
  for (const auto& [after, x, y] : clicks) {
    ASSERT_TRUE(launcher.awaitLine(after)) << after << " is missing from:\n" << launcher.output();
    ASSERT_TRUE(display.click("Pelvano", x, y));
  }
  EXPECT_EQ(launcher.awaitLine("Table list shown: "), "room 2, 20 tables") << launcher.output();

  display.close("Pelvano");
  EXPECT_EQ(launcher.exitCode(), 0) << launcher.output();
}

}  // namespace
