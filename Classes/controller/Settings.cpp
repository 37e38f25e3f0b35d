#include "controller/Settings.h"

std::string Settings::paymentOrigin() const {
  if (paymentHost.empty()) return {};
  const bool isIpv6Address = paymentHost.find(':') != std::string::npos;
  return "http://" + (isIpv6Address ? "[" + paymentHost + "]" : paymentHost) + ":" + std::to_string(paymentPort);
}

Settings& settings() {
  static Settings current;
  return current;
}
