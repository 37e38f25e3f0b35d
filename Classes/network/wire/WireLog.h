#pragma once

#include <string_view>

/// The wire cannot see the engine's log, so the client hands it a function that writes there.
namespace WireLog {

/// Called on any thread.
using Sink = void (*)(std::string_view line);

/// Without a sink the lines are dropped.
void setSink(Sink sink);
void write(std::string_view line);

}  // namespace WireLog
