/*
 * Keeps the lobby's entries in one table, from which both the list and the emblem of a single game
 * are read, so a new entry serves both.
 */
#include "lobby/GameModel.h"

namespace {

// The id decides what opens, not the title: "TLMN" stands for `TienLenMienNamThuong`, while
// `TienLenMienNam` has another title.
constexpr GameModel Games[] = {
    {GameId::TienLenMienNam, "TIẾN LÊN ĐẾM LÁ", picture::EmblemTienLenDemLa},
    {GameId::Phom, "PHỎM", picture::EmblemPhom},
    {GameId::XiTo, "XÌ TỐ", picture::EmblemXiTo},
    {GameId::Lieng, "LIÊNG", picture::EmblemLieng},
    {GameId::Xam, "SÂM LỐC", picture::EmblemSam},
    {SideGame::Lottery, "XỔ SỐ", picture::EmblemLottery},
    {SideGame::Football, "BÓNG ĐÁ", picture::EmblemFootball},
    {GameId::BaiCao, "BÀI CÀO", picture::EmblemBaiCao},
    {GameId::BaCay, "BA CÂY", picture::EmblemBaCay},
    {GameId::TienLenMienNamThuong, "TLMN", picture::EmblemTienLenMienNam},
    {GameId::TienLenMienBac, "TLMB", picture::EmblemTienLenMienBac},
};

}  // namespace

std::vector<GameModel> listGames(bool withSideGames) {
  std::vector<GameModel> games;
  for (const GameModel& game : Games) {
    // Without side games, nine of the eleven entries remain, in the same order.
    if (withSideGames || std::holds_alternative<GameId>(game.id)) games.push_back(game);
  }
  return games;
}

Picture gameIcon(GameId game) {
  for (const GameModel& entry : Games) {
    // A side game gives null here and is passed over.
    if (const auto* id = std::get_if<GameId>(&entry.id); id && *id == game) return entry.image;
  }
  return {};
}
