#pragma once

#include <string_view>
#include <vector>

#include "engine/Geometry.h"

// The speed and size that the client is meant to keep, measured with the software renderer.
namespace bench {

/// A size of window at which the goals are measured, with the pictures that the client chooses for it.
struct Window {
  engine::Size pixels;
  /// The goal for the memory at a table in play, which larger pictures raise.
  double residentMebibytes = 0;
  /// Whether the rows that do not depend on the size are measured too: idling, a tap and long lists.
  bool measuresAll = false;
};

inline constexpr Window Small{.pixels = engine::Canvas, .residentMebibytes = 64, .measuresAll = true};
inline constexpr Window Phone{.pixels = {1920, 1080}, .residentMebibytes = 128};

/// Prints one measure beside its goal.
void report(std::string_view what, double measured, double limit, std::string_view unit);

/// The value that `share` of the values do not exceed.
double percentile(std::vector<double> values, double share);

/// The processor time of this thread, which other work on the machine does not lengthen.
double threadMilliseconds();
/// The time that passes, on a steady clock.
double wallMilliseconds();

/// Of the real launcher in a window: its start, its idling and its memory.
void measureProcess(const Window& window);
/// Of the client on the stepped clock: its frames, the opening of its screens, a tap, and long lists.
void measureFrames(const Window& window);

}  // namespace bench
