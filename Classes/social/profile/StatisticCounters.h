#pragma once

#include <array>

#include "Base/Elements.h"
#include "controller/Entities.h"
#include "controller/GameId.h"

/// A card game of which the server keeps results.
struct RecordedGame {
  const char* name;
  GameId id;
};

/// In the order of the server's records, which is that of the game ids.
inline constexpr std::array<RecordedGame, 9> RecordedGames{{
    {"TLĐL", GameId::TienLenMienNam},
    {"TLMB", GameId::TienLenMienBac},
    {"PHỎM", GameId::Phom},
    {"XÌ TỐ", GameId::XiTo},
    {"BA CÂY", GameId::BaCay},
    {"BÀI CÀO", GameId::BaiCao},
    {"TLMN", GameId::TienLenMienNamThuong},
    {"LIÊNG", GameId::Lieng},
    {"SÂM LỐC", GameId::Xam},
}};

/// A player's wins, losses, draws and quits in one game, two by two. It is placed by its lower-left corner.
class StatisticCounters : public Node {
 public:
  /// `spacing` leads from the lower-left counter to the upper-right one.
  StatisticCounters(float fontSize, Point spacing);

  void show(const Entity::StatisticInfo& record);

 private:
  Handle<Label> win_;
  Handle<Label> lose_;
  Handle<Label> draw_;
  Handle<Label> quit_;
};
