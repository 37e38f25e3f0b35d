#pragma once

#include <string>

namespace ViewDelegate {

/// Takes the account login that the login and registration screens collect.
class ViewLoginDelegate {
 public:
  virtual ~ViewLoginDelegate() = default;

  virtual void onLoginClick(const std::string& nick, const std::string& password, const std::string& deviceId,
                            bool remember) = 0;
};

}  // namespace ViewDelegate
