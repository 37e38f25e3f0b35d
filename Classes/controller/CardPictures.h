#pragma once

#include <array>

#include "Assets.h"

/// What a card is put together from. Suits count diamonds, hearts, spades, clubs; figures jack, queen, king.
namespace cardPictures {

inline constexpr Picture Face = picture::CardFace;
inline constexpr Picture Back = picture::CardBack;
inline constexpr Picture EatenMark = picture::CardEatenMark;
inline constexpr std::array SmallSuits{picture::SmallDiamond, picture::SmallHeart, picture::SmallSpade,
                                       picture::SmallClub};
inline constexpr std::array BigSuits{picture::BigDiamond, picture::BigHeart, picture::BigSpade, picture::BigClub};
inline constexpr std::array RedFigures{picture::RedJack, picture::RedQueen, picture::RedKing};
inline constexpr std::array BlackFigures{picture::BlackJack, picture::BlackQueen, picture::BlackKing};
inline constexpr Picture RedRanks = picture::RedRanksSheet;
inline constexpr Picture BlackRanks = picture::BlackRanksSheet;

}  // namespace cardPictures
