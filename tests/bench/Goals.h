#pragma once

#include <string_view>
#include <vector>

// The speed and size that the client is meant to keep, measured with the software renderer at 800 x 480.
namespace bench {

/// Prints one measure beside its goal.
void report(std::string_view what, double measured, double limit, std::string_view unit);

/// The value that `share` of the values do not exceed.
double percentile(std::vector<double> values, double share);

/// The processor time of this thread, which other work on the machine does not lengthen.
double threadMilliseconds();

/// Of the real launcher in a window: its start, its idling and its memory.
void measureProcess();
/// Of the client on the stepped clock: its frames, the opening of its screens, a tap, and long lists.
void measureFrames();

}  // namespace bench
