#pragma once

/// The status with which a sub-command's answer begins when it carries a reason in place of its data. Any other status
/// means success.
inline constexpr int StatusRefused = -1;
