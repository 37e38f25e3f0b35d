#pragma once

#include <string>

/// The ways to top up, in the order of their tabs.
enum class ChargeChannel { Store, Sms, Vinaphone, Mobifone, Viettel };

/// One tab of the top-up screen.
struct ChargeModel {
  ChargeChannel channel;
  std::string title;
  std::string picture;  ///< A web address, or the name of one of the client's own pictures.
};
