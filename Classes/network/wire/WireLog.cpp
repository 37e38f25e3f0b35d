/*
 * Keeps one process-wide sink in an atomic, read once per line so that a concurrent change cannot
 * null it between test and call.
 */
#include "network/wire/WireLog.h"

#include <atomic>

namespace WireLog {
namespace {

std::atomic<Sink> currentSink = nullptr;

}  // namespace

void setSink(Sink sink) { currentSink = sink; }

void write(std::string_view line) {
  if (const Sink sink = currentSink) sink(line);
}

}  // namespace WireLog
