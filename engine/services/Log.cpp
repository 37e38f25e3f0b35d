/*
 * Writes each line to the sink, or to stderr if none is set, one at a time and with control
 * characters escaped.
 */
#include "engine/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Initialised at compile time, so constructors of other statics can log.
constinit std::mutex logMutex;

// Never destroyed: the destructors of other statics may still log.
LogSink& currentSink() {
  static union Immortal {
    LogSink sink{};
    ~Immortal() {}
  } holder;
  return holder.sink;
}

std::string escapeControlCharacters(std::string_view text) {
  constexpr std::string_view HexDigits = "0123456789abcdef";
  constexpr unsigned char Delete = 0x7F;
  std::string escaped;
  for (const unsigned char byte : text) {
    // A line feed becomes \x0a, so one entry stays on one line. Bytes from 0x80 up pass unchanged,
    // which keeps UTF-8 whole.
    if (byte < ' ' || byte == Delete) {
      escaped += {'\\', 'x', HexDigits[byte >> 4], HexDigits[byte & 0xF]};
    } else {
      escaped += static_cast<char>(byte);
    }
  }
  return escaped;
}

}  // namespace

void setLogSink(LogSink sink) {
  const std::lock_guard lock(logMutex);
  currentSink() = std::move(sink);
}

void detail::writeLogLine(std::string_view line) {
  const std::string printable = escapeControlCharacters(line);
  const std::lock_guard lock(logMutex);
  if (currentSink()) {
    // Runs under the lock, so a sink must not log.
    currentSink()(printable);
  } else {
    std::fprintf(stderr, "%s\n", printable.c_str());
  }
}

std::string detail::shortestText(double number) {
  std::array<char, 32> text{};
  // Six significant digits: 1234567 gives 1.23457e+06.
  std::snprintf(text.data(), text.size(), "%g", number);
  return text.data();
}

}  // namespace engine
