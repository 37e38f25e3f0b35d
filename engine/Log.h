#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Receives each line of the log, without its line end. Calls never overlap.
using LogSink = std::function<void(std::string_view line)>;

/// Sends the log to `sink`; an empty one restores standard error.
void setLogSink(LogSink sink);

namespace detail {

void writeLogLine(std::string_view line);
std::string shortestText(double number);

template <class Piece>
void appendLogPiece(std::string& line, const Piece& piece) {
  if constexpr (std::is_same_v<Piece, bool>) {
    line += piece ? "true" : "false";
  } else if constexpr (std::is_enum_v<Piece>) {
    line += std::to_string(static_cast<long long>(piece));
  } else if constexpr (std::is_floating_point_v<Piece>) {
    line += shortestText(piece);
  } else if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
    line += std::to_string(piece);
  } else {
    line += piece;
  }
}

}  // namespace detail

/// Joins texts and numbers into one line of the log, from any thread: `log("CMD NEW : ", command)`. Nothing is read as
/// a format, and control characters are escaped, so a text from outside cannot forge a line.
template <class... Pieces>
void log(const Pieces&... pieces) {
  std::string line;
  (detail::appendLogPiece(line, pieces), ...);
  detail::writeLogLine(line);
}

}  // namespace engine
