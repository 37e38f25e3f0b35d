#include "controller/LoginFile.h"

#include <optional>

#include <sodium.h>

#include "Base/TextUtil.h"
#include "controller/FileOperation.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace LoginFile {
namespace {

namespace files = engine::files;

constexpr std::string_view RecordFile = "login.tmp";
constexpr std::string_view KeyFile = "login.key";
constexpr char Separator = '#';

// A sealed password is the nonce and then the box, in base64.
constexpr std::size_t NonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t SealOverhead = NonceBytes + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

bool cipherReady() { return sodium_init() >= 0; }

std::optional<std::string> readKey() {
  auto key = files::read(files::writablePath() / KeyFile);
  if (key && key->size() != crypto_secretbox_KEYBYTES) return std::nullopt;
  return key;
}

std::optional<std::string> readOrMakeKey() {
  if (auto key = readKey()) return key;
  std::string key(crypto_secretbox_KEYBYTES, '\0');
  crypto_secretbox_keygen(bytesOf(key));
  if (!files::write(files::writablePath() / KeyFile, key)) return std::nullopt;
  return key;
}

/// Empty when no key can be kept.
std::string seal(std::string password) {
  auto key = cipherReady() ? readOrMakeKey() : std::nullopt;
  if (!key) return {};
  std::string sealed(SealOverhead + password.size(), '\0');
  randombytes_buf(sealed.data(), NonceBytes);
  crypto_secretbox_easy(bytesOf(sealed) + NonceBytes, bytesOf(password), password.size(), bytesOf(sealed),
                        bytesOf(*key));
  return Util::base64Encode(sealed);
}

std::optional<std::string> unseal(std::string_view text) {
  auto sealed = Util::base64Decode(text).value_or("");
  auto key = readKey();
  if (!cipherReady() || !key || sealed.size() < SealOverhead) return std::nullopt;
  std::string password(sealed.size() - SealOverhead, '\0');
  const int result = crypto_secretbox_open_easy(bytesOf(password), bytesOf(sealed) + NonceBytes,
                                                sealed.size() - NonceBytes, bytesOf(sealed), bytesOf(*key));
  return result == 0 ? std::optional(password) : std::nullopt;
}

/// Cuts the last field off the record.
std::optional<std::string_view> takeLastField(std::string_view& record) {
  const auto separator = record.rfind(Separator);
  if (separator == std::string_view::npos) return std::nullopt;
  const auto field = record.substr(separator + 1);
  record = record.substr(0, separator);
  return field;
}

}  // namespace

void save(const RememberedLogin& login) {
  const auto flag = [](bool set) { return set ? '1' : '0'; };
  const auto record =
      login.nick + Separator + seal(login.password) + Separator + flag(login.social) + Separator + flag(login.remember);
  if (record.size() <= FileOperation::MaxLineBytes) {
    FileOperation::saveFile(RecordFile, record);
  } else {
    files::remove(files::writablePath() / RecordFile);
  }
}

RememberedLogin read() {
  const auto line = FileOperation::readFile(RecordFile);
  // From the right, because only the nick can hold the separator.
  std::string_view rest = line;
  const auto remember = takeLastField(rest);
  const auto social = takeLastField(rest);
  const auto password = takeLastField(rest);
  if (!remember || !social || !password) {
    // Nothing ever writes it empty, and a folder in its place is as damaged.
    if (files::exists(files::writablePath() / RecordFile)) {
      engine::log(RecordFile, " is damaged, so no login is remembered");
    }
    return {};
  }
  const auto clear = unseal(*password);
  if (!clear) engine::log(RecordFile, " or ", KeyFile, " is damaged, so the password is not remembered");
  return {std::string(rest), clear.value_or(""), *social == "1", remember->starts_with('1')};
}

}  // namespace LoginFile
