// The nine games, each as a row over one of the four kinds of round.

#include "standin/tables/rounds/BettingRound.h"
#include "standin/tables/rounds/DiscardRound.h"
#include "standin/tables/rounds/PhomRound.h"
#include "standin/tables/rounds/ThreeCardRound.h"

namespace standin {
namespace {

constexpr DiscardVariant MienNam{.rules = {.hasPairRuns = true}, .paysPerCard = true};
// The throws are those of MienNam, but a loser pays the bet once: with a bet of 100 and 5 cards
// left that is 100, against 500 there.
constexpr DiscardVariant MienNamThuong{.rules = {.hasPairRuns = true}};
constexpr DiscardVariant MienBac{.rules = {.followsSuit = true}};
constexpr DiscardVariant Sam{.rules = {.suitBreaksTies = false, .hasLowStraights = true},
                             .handSize = 10,
                             .hasDeclaration = true,
                             .paysPerCard = true};

constexpr ThreeCardVariant BaCay{.indexes = 9, .ranking = baCayStrength};
constexpr ThreeCardVariant BaiCao{.ranking = baiCaoStrength};

// All three cards are dealt hidden, so the hand is full from the start: there is one street, and
// it allows raising.
constexpr BettingVariant Lieng{
    .hiddenCards = 3, .handSize = 3, .raiseCommand = Command::RaiseLieng, .ranking = liengStrength};
// One hidden card and four open ones make four streets, since the first open card comes before the
// first street's bets. Raising an opened street has to wait for the fifth card.
constexpr BettingVariant XiTo{.hiddenCards = 1, .handSize = 5, .raiseCommand = Command::Raise, .ranking = xiToStrength};

std::unique_ptr<Round> makeRound(Session& session, const Deal& deal) {
  switch (deal.game) {
    case Game::TienLenMienNam: return std::make_unique<DiscardRound>(session, deal, MienNam);
    case Game::TienLenMienNamThuong: return std::make_unique<DiscardRound>(session, deal, MienNamThuong);
    case Game::TienLenMienBac: return std::make_unique<DiscardRound>(session, deal, MienBac);
    case Game::Sam: return std::make_unique<DiscardRound>(session, deal, Sam);
    case Game::Phom: return std::make_unique<PhomRound>(session, deal);
    case Game::BaCay: return std::make_unique<ThreeCardRound>(session, deal, BaCay);
    case Game::BaiCao: return std::make_unique<ThreeCardRound>(session, deal, BaiCao);
    case Game::Lieng: return std::make_unique<BettingRound>(session, deal, Lieng);
    case Game::XiTo: return std::make_unique<BettingRound>(session, deal, XiTo);
  }
  throw std::logic_error("no such game");
}

}  // namespace

// start() is virtual and has to wait until the whole object is built; from Round's constructor it
// would not reach the derived class. It can already end the round, as when the first player at
// Phỏm is dealt a full hand.
std::unique_ptr<Round> Round::begin(Session& session, const Deal& deal) {
  std::unique_ptr<Round> round = makeRound(session, deal);
  round->start();
  return round;
}

}  // namespace standin
