#pragma once

#include <string>

/// One way to earn chips: a task of the client's own, or an app that the server offers for installing.
struct FreeModel {
  enum class Type { Ad, NumbersEvent, Share, LikePage, Invite, Rate, Install };

  Type type = Type::Install;
  std::string title{};
  int reward = 0;

  // Of an app to install.
  std::string key{};
  std::string url{};
  std::string iconUrl{};
  std::string packageName{};
};
