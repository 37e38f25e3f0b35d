#pragma once

#include "standin/Session.h"

namespace standin {

/// The player's own profile, other players' details and what they own.
class Profiles : public Feature {
 public:
  explicit Profiles(Session& session);

 private:
  void onProfile(Reader& request);
  void onPlayerDetail(Reader& request);
  void onOwnedAssets(Reader& request);
  void onUpdateProfile(Reader& request);
  void onUseItem(Reader& request);
  void onChangePassword(Reader& request);
  void writeAvatars(Writer& reply, const Account& account) const;

  Session& session_;
};

}  // namespace standin
