#pragma once

/// Has the host play a rewarded ad, unless the stored counters say that today has had too many or the last one was too
/// recent. The counters hold only while the application around the client keeps their day and month up to date.
void requestRewardedAd();
