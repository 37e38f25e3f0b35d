#pragma once

// The real launcher in a real window, against the real stand-in. LAUNCHER and STANDIN are their paths.

#include <csignal>
#include <optional>
#include <span>
#include <sstream>
#include <vector>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Files.h"
#include "engine/Geometry.h"
#include "tests/support/Eventually.h"
#include "tests/support/TemporaryFolder.h"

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
    if (!exitCode(std::chrono::seconds(2))) send(SIGKILL);
  }

  void send(int signal) const {
    if (!exitCode_ && id_ > 0) ::kill(id_, signal);
  }

  pid_t id() const { return id_; }
  std::string output() const { return engine::files::read(outputFile_).value_or(""); }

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
    return eventually(isWritten, std::chrono::seconds(60)) ? rest : std::nullopt;
  }

  /// Nothing when it is still running after `patience`; the negated signal when one killed it.
  std::optional<int> exitCode(std::chrono::milliseconds patience = std::chrono::seconds(20)) {
    int status = 0;
    if (!exitCode_ && eventually([&] { return ::waitpid(id_, &status, WNOHANG) == id_; }, patience)) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return exitCode_;
  }

 private:
  TemporaryFolder folder_;
  engine::files::Path outputFile_ = folder_ / "output";
  pid_t id_ = 0;
  std::optional<int> exitCode_;
};

/// A display of the test's own, on which the test does what a window manager would.
class VirtualDisplay {
 public:
  /// The screen must hold the largest window that is shown on it.
  explicit VirtualDisplay(const std::string& screen = "1280x800")
      : server_(
            {"sh", "-c", R"(exec Xvfb -displayfd 3 -screen 0 "$1"x24 -extension GLX 3>"$0")", numberFile_, screen}) {
    if (!eventually([this] { return !name().empty(); })) throw std::runtime_error("Xvfb: " + server_.output());
    display_.reset(XOpenDisplay(name().c_str()));
    if (!display_) throw std::runtime_error("Cannot open the display " + name());
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // a window may go while it is being looked at
  }

  std::string name() const {
    const std::string number = engine::files::read(numberFile_).value_or("");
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
  engine::files::Path numberFile_ = folder_ / "number";
  Process server_;
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display_{nullptr, XCloseDisplay};
};

/// Starts the launcher with nothing of the user's environment, and with the software renderer.
inline Process startLauncher(const TemporaryFolder& home, const std::vector<std::string>& options,
                             const std::string& display = "") {
  const std::string folder = home.path();
  std::vector<std::string> command{"env",
                                   "-i",
                                   "HOME=" + folder,
                                   "XDG_RUNTIME_DIR=" + folder,
                                   "SDL_AUDIODRIVER=dummy",
                                   "SDL_RENDER_DRIVER=software"};
  command.emplace_back("DBUS_SESSION_BUS_ADDRESS=disabled:");  // or a bus is started for the virtual display
  if (!display.empty()) command.push_back("DISPLAY=" + display);
  command.emplace_back(LAUNCHER);
  command.insert(command.end(), options.begin(), options.end());
  return Process(command);
}

/// The stand-in server on free ports.
class StandInProcess {
 public:
  /// The launcher's options that lead to it.
  std::vector<std::string> options() const {
    std::string gamePort;
    std::string webPort;
    std::istringstream ports(process_.awaitLine("listening port=").value_or(""));
    if (!(std::getline(ports >> gamePort >> std::ws, webPort, '=') >> webPort))
      throw std::runtime_error(process_.output());
    return {"--server=127.0.0.1:" + gamePort, "--payment-host=127.0.0.1:" + webPort};
  }

 private:
  Process process_{{STANDIN, "--port", "0", "--http-port", "0", "--seed", "1"}};
};

/// Clicks a point of the canvas, from its top left, in a window of this size in pixels.
inline bool clickPoint(const VirtualDisplay& display, engine::Size window, int x, int y) {
  return display.click("Pelvano", static_cast<int>(x * window.width / engine::Canvas.width),
                       static_cast<int>(y * window.height / engine::Canvas.height));
}

/// Goes by real clicks from the splash to the tables of the second room of the first game, in a window of this size in
/// pixels. It throws when a step does not come.
inline void clickToTableList(const Process& launcher, const VirtualDisplay& display, engine::Size window) {
  // Each click waits for the line after which the client takes it. The places are points from the top left.
  const struct {
    const char* after;
    int x;
    int y;
  } clicks[] = {
      {"Login screen shown", 760, 444},  // play now
      {"CMD NEW : 107", 147, 220},       // the lobby has its last reply: the first game
      {"Room list shown", 400, 240},     // select the second room
      {"Room list shown", 400, 240},     // and enter it
  };
  for (const auto& [after, x, y] : clicks) {
    if (!launcher.awaitLine(after) || !clickPoint(display, window, x, y)) {
      throw std::runtime_error(std::string("No click after \"") + after + "\" in:\n" + launcher.output());
    }
  }
}
