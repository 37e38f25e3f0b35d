#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Visit.h"

namespace support {

inline constexpr GameId AllGames[] = {GameId::TienLenMienNam,
                                      GameId::TienLenMienBac,
                                      GameId::TienLenMienNamThuong,
                                      GameId::Xam,
                                      GameId::Phom,
                                      GameId::BaCay,
                                      GameId::BaiCao,
                                      GameId::Lieng,
                                      GameId::XiTo};

/// A screen, a table or a dialog, and how a player gets there. Every place is tried by the tests of interruptions, the
/// fuzzer and the monkey, so a new screen or dialog needs a row in Places.cpp.
struct Place {
  using Step = std::function<void(Visit&)>;
  using Sign = std::function<bool(const Player&)>;

  /// Takes the steps from the login screen. The test fails if they do not lead here.
  void reach(Visit& visit) const;

  std::string name;
  std::vector<Step> steps;
  Sign shows;
};

void PrintTo(const Place& place, std::ostream* out);

const std::vector<Place>& places();
/// It throws when there is none of that name.
const Place& placeNamed(std::string_view name);

}  // namespace support
