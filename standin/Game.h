#pragma once

#include <array>
#include <string_view>

namespace standin {

/// The card games, by their ids on the wire.
enum class Game {
  TienLenMienNam = 0,
  TienLenMienBac = 1,
  Phom = 2,
  XiTo = 3,
  BaCay = 4,
  BaiCao = 13,
  TienLenMienNamThuong = 14,
  Lieng = 15,
  Sam = 16,
};

/// A game with the name that statistics list it under.
struct NamedGame {
  Game game;
  std::string_view name;
};

inline constexpr std::array<NamedGame, 9> Games{{
    {Game::TienLenMienNam, "Tiến lên MN"},
    {Game::TienLenMienBac, "Tiến lên MB"},
    {Game::Phom, "Phỏm"},
    {Game::XiTo, "Xì tố"},
    {Game::BaCay, "Ba Cây"},
    {Game::BaiCao, "Bài Cào"},
    {Game::TienLenMienNamThuong, "TLMN thường"},
    {Game::Lieng, "Liêng"},
    {Game::Sam, "Sâm lốc"},
}};

}  // namespace standin
