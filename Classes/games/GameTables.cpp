#include "games/GameTables.h"

#include "games/CardTable.h"

Handle<PlayLayer> makeTable(GameId game, const TableSetup& setup) {
  switch (game) {
    case GameId::TienLenMienNam: return make<CardTable>(setup);
    case GameId::TienLenMienBac: return make<CardTable>(setup);
    case GameId::TienLenMienNamThuong: return make<CardTable>(setup);
    case GameId::Xam: return make<CardTable>(setup);
    case GameId::Phom: return make<CardTable>(setup);
    case GameId::BaCay: return make<CardTable>(setup);
    case GameId::BaiCao: return make<CardTable>(setup);
    case GameId::Lieng: return make<CardTable>(setup);
    case GameId::XiTo: return make<CardTable>(setup);
  }
  return nullptr;
}
