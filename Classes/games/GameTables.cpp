/*
 * Chooses the table class that belongs to a game id and builds it with the given setup, so that
 * callers only need to know PlayLayer.
 */
#include "games/GameTables.h"

#include "games/betting/BaCayLayer.h"
#include "games/betting/BaiCaoLayer.h"
#include "games/betting/LiengLayer.h"
#include "games/betting/XiToLayer.h"
#include "games/phom/PhomLayer.h"
#include "games/tienlen/TienLenMienBacLayer.h"
#include "games/tienlen/TienLenMienNamLayer.h"
#include "games/tienlen/TienLenMienNamThuongLayer.h"
#include "games/tienlen/XamLayer.h"

Handle<PlayLayer> makeTable(GameId game, const TableSetup& setup) {
  switch (game) {
    case GameId::TienLenMienNam: return make<TienLenMienNamLayer>(setup);
    case GameId::TienLenMienBac: return make<TienLenMienBacLayer>(setup);
    case GameId::TienLenMienNamThuong: return make<TienLenMienNamThuongLayer>(setup);
    case GameId::Xam: return make<XamLayer>(setup);
    case GameId::Phom: return make<PhomLayer>(setup);
    case GameId::BaCay: return make<BaCayLayer>(setup);
    case GameId::BaiCao: return make<BaiCaoLayer>(setup);
    case GameId::Lieng: return make<LiengLayer>(setup);
    case GameId::XiTo: return make<XiToLayer>(setup);
  }
  // An id without a case ends here. A new card game therefore gives null until it is added above,
  // and callers must test the handle.
  return nullptr;
}
