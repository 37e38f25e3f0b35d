#pragma once

#include "standin/Session.h"

namespace standin {

/// The avatar shop.
class Shop : public Feature {
 public:
  explicit Shop(Session& session);

 private:
  void onList(Reader& request);
  void onBuy(Reader& request);

  Session& session_;
};

}  // namespace standin
