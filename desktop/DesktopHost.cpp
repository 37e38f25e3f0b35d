/*
 * Stands in on a desktop for the services that a phone offers the client. Web links are really
 * opened, by starting a separate opener program; the other requests are only written to the log.
 * The device identifier is given at construction or kept in a file across runs. Started openers
 * are remembered under a mutex, and each new link first clears away those that have ended.
 */
#include "desktop/DesktopHost.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <random>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Base/TextUtil.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace desktop {
namespace {

constexpr const char* DeviceIdFile = "device-id";
constexpr std::size_t DeviceIdDigits = 32;
constexpr std::string_view HexDigits = "0123456789abcdef";

// It is the only credential of a play-now account, so it comes from the system's entropy, not from the games' chance.
std::string makeDeviceId() {
  std::random_device entropy;
  std::string id(DeviceIdDigits, '0');
  // Each digit carries 4 bits, so the 32 digits hold 128. As 16 divides the range of the entropy
  // source evenly, no digit is favoured.
  for (char& digit : id) digit = HexDigits[entropy() % HexDigits.size()];
  return id;
}

/// Only this launcher writes the file, so anything but one line of its digits is damage.
bool isMadeDeviceId(std::string_view id) {
  return id.size() == DeviceIdDigits && id.find_first_not_of(HexDigits) == std::string_view::npos;
}

std::string keptDeviceId() {
  const auto file = engine::files::writablePath() / DeviceIdFile;
  std::string id = engine::files::read(file).value_or("");
  // Only the first line counts, without its line break. If there is no break, the search gives
  // npos and the whole text stays.
  id = id.substr(0, id.find_first_of("\r\n"));
  if (!isMadeDeviceId(id)) {
    // A first run has no file and gets its identifier without this message. A file that exists but
    // is empty or cannot be read counts as damaged.
    if (engine::files::exists(file)) engine::log(file.string(), " is damaged, so this device gets a new identifier");
    id = makeDeviceId();
    engine::files::write(file, id + "\n");
  }
  return id;
}

bool hasControlCharacter(std::string_view text) {
  // The byte is taken as unsigned because a signed char would make the bytes of UTF-8 letters
  // negative, and so less than a space.
  return std::any_of(text.begin(), text.end(), [](unsigned char byte) { return byte < ' '; });
}

template <class... Pieces>
void logPhoneOnly(const Pieces&... pieces) {
  engine::log("Only on a phone: ", pieces...);
}

}  // namespace

// An identifier that is passed in is used as it is, and the file is then neither read nor written.
// An empty one means the kept identifier.
DesktopHost::DesktopHost(std::string deviceId, std::string opener)
    : deviceId_(deviceId.empty() ? keptDeviceId() : std::move(deviceId)), opener_(std::move(opener)) {}

// The address stays out of the log: a tracking link holds the device identifier.
void DesktopHost::openLinkWeb(const std::string& address) {
  if (Util::isWebAddress(address) && !hasControlCharacter(address)) {
    startOpener(address);
  } else {
    engine::log("A link was not opened, because it is not a web address");
  }
}

// The address is taken by value because the argument array needs writable characters. It reaches
// the opener as one argument with no shell between, so characters such as & and ? keep their plain
// meaning.
void DesktopHost::startOpener(std::string address) {
  const std::lock_guard lock(openersMutex_);
  // Asking for the status also reaps an opener that has ended, which would otherwise remain as a
  // zombie. WNOHANG gives 0 for one that still runs, and only those stay in the list.
  std::erase_if(runningOpeners_, [](pid_t opener) { return ::waitpid(opener, nullptr, WNOHANG) != 0; });

  // The browser outlives the client, so it gets neither its terminal's signals nor its sockets.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t allSignals;
  // Signals that the client ignores would stay ignored in the new program, so all of them go back
  // to their defaults.
  sigfillset(&allSignals);
  posix_spawnattr_setsigdefault(&attributes, &allSignals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input, output and error stay open; descriptors from 3 up are closed in the child
  // only.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  std::string program = opener_;
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t opener = 0;
  // The call returns its error number and does not set errno. The process identifier is valid only
  // on success, so only then is it remembered.
  if (const int error = posix_spawnp(&opener, program.c_str(), &actions, &attributes, arguments.data(), environ)) {
    engine::log("Cannot open a link with ", program, ": ", std::generic_category().message(error));
  } else {
    runningOpeners_.push_back(opener);
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
}

void DesktopHost::sendIntentMsg(const std::string& text, int number) {
  logPhoneOnly("the SMS \"", text, "\" to ", number);
}

void DesktopHost::callLiveAdmin(const std::string& phoneNumber) { logPhoneOnly("a call to ", phoneNumber); }

void DesktopHost::sendToOther(const std::string& text) { logPhoneOnly("sharing \"", text, "\""); }

void DesktopHost::createNotify(const std::string& text, std::int64_t delay) {
  logPhoneOnly("the notification \"", text, "\" after ", delay);
}

// Nothing is bought and no outcome is reported from here, so a caller must not wait for one.
void DesktopHost::purchase(const std::string& /*transaction*/, int product) {
  logPhoneOnly("the purchase of product ", product);
}

void DesktopHost::onUpdatePurchase(const std::string& /*text*/, int status) {
  logPhoneOnly("settling a purchase with status ", status);
}

void DesktopHost::showAd() { logPhoneOnly("a rewarded ad"); }

void DesktopHost::installApp(const std::string& first, const std::string& second, const std::string& third) {
  logPhoneOnly("installing an app (", first, ", ", second, ", ", third, ")");
}

void DesktopHost::addPkWithCm(const std::string& package, const std::string& /*comment*/) {
  logPhoneOnly("rating the app ", package);
}

void DesktopHost::openFanpage(const std::string& pageId) { logPhoneOnly("opening the fan page ", pageId); }

void DesktopHost::showLikeFb(int /*x*/, int /*y*/, bool visible) {
  // Hiding the button leaves nothing to do, so it is not logged either.
  if (visible) logPhoneOnly("the like button");
}

}  // namespace desktop
