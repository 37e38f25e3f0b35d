#pragma once

#include <sstream>
#include <string>

#include "games/logic/CardBytes.h"

/// Cards of the Tiến lên order as text, such as "3s 10c Ad 2h". The suits rise from s over c and d to h.
namespace cardtext {

constexpr std::string_view Ranks = "3456789TJQKA2";
constexpr std::string_view Suits = "scdh";

inline CardBytes parse(const std::string& text) {
  CardBytes cards;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const char rank = word.starts_with("10") ? 'T' : word.front();
    cards.push_back(static_cast<int>(Suits.find(word.back()) * Card::RankCount + Ranks.find(rank)));
  }
  return cards;
}

inline std::string print(const CardBytes& cards) {
  std::string text;
  for (const int card : cards) {
    if (!text.empty()) text += ' ';
    const char rank = Ranks.at(Util::getIdxCard(card));
    text += rank == 'T' ? "10" : std::string(1, rank);
    text += Suits.at(Util::getColorCard(card));
  }
  return text;
}

}  // namespace cardtext
