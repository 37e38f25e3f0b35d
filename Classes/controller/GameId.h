#pragma once

/// The card games, as the server numbers them.
enum class GameId {
  TienLenMienNam = 0,
  TienLenMienBac = 1,
  Phom = 2,
  XiTo = 3,
  BaCay = 4,
  BaiCao = 13,
  TienLenMienNamThuong = 14,
  Lieng = 15,
  Xam = 16,
};
