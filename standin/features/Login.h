#pragma once

#include "standin/Session.h"

namespace standin {

/// Logging in, with an account or as a guest, reconnecting and logging out. Passwords are not checked.
class Login : public Feature {
 public:
  explicit Login(Session& session);

 private:
  void onLogin(Reader& request);
  void onPlayTrial(Reader& request);
  void onReconnect(Reader& request);
  void admit(Account& account);

  Session& session_;
  std::string deviceId_;
};

}  // namespace standin
