/*
 * Makes messages that have the shape the client expects but contents drawn from the fuzzer's
 * choices. Tables of layouts describe the fields of each kind in a small letter language. To forge
 * a message, one layout is chosen, with preference for table messages while a table is open, and
 * its letters are written one after the other, with lists handled by recursion. Nicks and cards
 * are taken partly from the running game, so that messages often concern something that exists.
 * With hostile values, about one decision in eight strays from the plausible.
 */
#include "tests/fuzz/Forger.h"

#include <limits>

#include "controller/GameController.h"
#include "games/CardTable.h"

namespace fuzz {
namespace {

/// The fields of a message, one letter each.
///
///     b h i l  a number of 1, 2, 4 or 8 bytes     s  a text          n  a nick       c  a card
///     0 1      that byte                          u  a web address   m  the own nick
///     f        a flag                             x  the int -1      C  a list of cards
///     B(..) H(..) I(..)  a list with a count of 1, 2 or 4 bytes
struct Layout {
  support::Kind kind;
  std::string fields;
};

using enum Command;
using Sub = SubCommand;

// A kind is listed twice where its message has two forms, such as a login that succeeds with "1"
// and more fields, or fails with "0" and a reason. In "B(bhhb)" a count byte comes first, then 6
// bytes for each row.
std::vector<Layout> sessionLayouts() {
  return {{Ping, "b"},
          {Login, "1fumsisss" + std::string(44, 'i') + "iu"},
          {Login, "0s"},
          {Register, "fs"},
          {OwnMoney, "l"},
          {OwnAvatar, "nhb"},
          {ServerMessage, "s"},
          {Popup, "s"},
          {UpdateVersion, "bus"},
          {Sub::Reconnect, "1"},
          {Sub::ServerTime, "l"},
          {Sub::InformActive, "ss"},
          {ListRoom, "B(sbihbbii)"},
          {UpdateWaiting, "B(bhhb)"},
          {JoinRoom, "01bhbbfiif"},
          {JoinRoom, "xs"},
          {UpdateRoom, "sH(hbbfif)"},
          {ReadNotice, "s"},
          {Sub::News, "u"},
          {Sub::Banner, "uiii"},
          {Sub::AlertButton, "b"},
          {Sub::NoticeInvite, "s"},
          {Sub::TabDialog, "I(ss)"},
          {Sub::Notifications, "B(ls)"},
          {Sub::Lucky, "ns"},
          {Sub::PlayNow, "fiil"},
          {JoinTable, "1iisnB(nblhbifsi)f"},
          {JoinTable, "0s"},
          {Invite, "nhhsl"},
          {RefuseInvite, "in"}};
}

std::vector<Layout> socialLayouts() {
  return {{Profile, "mlsssssssshbiB(siiii)B(hbs)"},
          {UserDetail, "nslhbissB(siiii)B(hbs)i"},
          {Sub::Funds, "nB(hbs)"},
          {UpdateProfile, "s"},
          {UseItem, "bs"},
          {FriendList, "I(nflshbsfi)"},
          {Friend, "ffn"},
          {Inbox, "B(inssf)"},
          {Sub::SentMail, "I(inssf)"},
          {SendMail, "fn"},
          {UnreadMail, "i"},
          {TableChat, "nsf"},
          {TopRich, "B(nlshbfsi)"},
          {TopLevel, "B(nishbfsi)"},
          {TopPlayers, "B(nlshbfsi)"}};
}

std::vector<Layout> shopLayouts() {
  return {{ListAvatar, "H(H(hsli))"},
          {BuyAvatar, "1hb"},
          {BuyAvatar, "0s"},
          {ExchangeRates, "B(s)"},
          {SmsList, "B(ssh)"},
          {Sub::SmsSyntax, "ssssssss"},
          {Sub::TransactionId, "fsi"},
          {Sub::UpdatePayment, "is"},
          {Sub::ValidatePurchase, "is"},
          {Sub::NoticeCharge, "s"},
          {Sub::ListFreeCoin, "sI(ssuuis)"},
          {Sub::ClaimFreeCoin, "isi"},
          {Sub::BestEventInfo, "issiiiis"},
          {Sub::JoinBestEvent, "isi"},
          {Sub::RateOffer, "ssis"},
          {Sub::OtherGame, "sss"},
          {Sub::ListOtherGames, "I(uussi)fi"}};
}

// A leading "x" marks the second form of some kinds here: -1 stands where the first form has an
// ordinary int.
std::vector<Layout> sideGameLayouts() {
  return {{Sub::SlotMachine, "ill"},
          {Sub::SlotMachine, "xs"},
          {Sub::ListMatches, "I(isuusssis)"},
          {Sub::MatchStakes, "s"},
          {Sub::BetFootball, "isiii"},
          {Sub::FootballHistory, "iI(suusssi)"},
          {Sub::LotteryResults, "ifI(s)I(ssss)sss"},
          {Sub::LotteryResults, "xfs"},
          {Sub::BetLottery, "isl"},
          {Sub::LotteryHistory, "iI(iiiii)s"},
          {BuyLoto, "bs"}};
}

// Which game is being played is not looked at, so a table may get messages that belong to another.
// FinishGame and FireCard have two layouts each, and either can arrive at any table. This group
// has to stay the last one in chooseLayout.
std::vector<Layout> tableLayouts() {
  return {{UserJoinTable, "hnblhbisi"},
          {ExitTable, "hnn"},
          {SetNewMaster, "n"},
          {Kick, "b"},
          {Ready, "hB(nf)"},
          {StartGame, "1Cl"},
          {StartGame, "0s"},
          {SetTableMoney, "0is"},
          {UpdateMoney, "nl"},
          {Sub::Solo, "ff"},
          {Sub::StartAsViewer, ""},
          {EatCardMessage, "nsf"},
          {Buzz, "n"},
          {ViewFail, "b"},
          {Sub::Emotion, "inn"},
          {Sub::ExtraGamePlay155, "n"},
          {Sub::ExtraGamePlay162, "n"},
          {ListInviteWaitRoom, "H(nlihbsi)"},
          {Sub::ListInviteFriends, "H(nlihbsi)"},
          {SetTurn, "nf"},
          {SkipTurn, "n"},
          {AllCards, "nC"},
          {AllCardsAtFinish, "nC"},
          {FinishGame, "B(nbl)"},
          {FinishGame, "B(bnblB(s))"},
          {FireCard, "nC"},
          {FireCard, "cn"},
          {BaoXam, "n"},
          {Sub::HuyBao, "nf"},
          {DrawCard, "cn"},
          {EatCard, "cnn"},
          {BalanceCard, "cnn"},
          {DropPhom, "fnB(C)"},
          {AttachCard, "nnC"},
          {InfoMom, "n"},
          {InfoU, "bn"},
          {Sub::CheckEatPhom, "I(c)"},
          {Sub::ArrangeCards, "C"},
          {Sub::ExtraEatMoney, "nnl"},
          {Sub::ExtraHaPhom, "fB(C)C"},
          {Sub::CheckPhomTay, "fB(C)C"},
          {Sub::CheckPhom, "B(C)"},
          {Stake, "nl"},
          {OpenCard, "nb"},
          {Bet, "ln"},
          {Follow, "ln"},
          {Raise, "nll"},
          {RaiseLieng, "nll"},
          {StartBetting, "b"}};
}

const Layout& chooseLayout(Choices& choices) {
  // Built once and kept, since the function returns a reference into these lists.
  static const std::vector<Layout> groups[] = {sessionLayouts(), socialLayouts(), shopLayouts(), sideGameLayouts(),
                                               tableLayouts()};
  // With a table open, three choices in four go straight to the last group. The rest are spread
  // over all five, so table messages make up 3/4 + 1/4 * 1/5, or four fifths. Without a table no
  // byte is spent on this question.
  const bool isAboutTheTable = controller().tableLayer && !choices.oneIn(4);
  // The group is chosen before the layout, so a layout in a small group comes up more often than
  // one in a large group.
  return choices.among(isAboutTheTable ? *std::rbegin(groups) : choices.among(groups));
}

/// The place of the bracket that closes the one at the start.
std::size_t closingBracket(std::string_view layout) {
  std::size_t at = 0;
  // The depth starts at 1 for the bracket at place 0, which is never looked at. In "(b(s))f" it
  // rises to 2 at place 2, falls to 1 at 4 and to 0 at 5, the result. If a bracket is missing,
  // at() throws instead of running off the end.
  for (int depth = 1; depth > 0;) {
    ++at;
    depth += (layout.at(at) == '(') - (layout.at(at) == ')');
  }
  return at;
}

constexpr const char* Texts[] = {"Xin chào",         "Sao Mai vs Hải Âu", "0:0.5|2.05|1.85", "1|2|3|4|5|6|7",
                                 "15/06/2024 13:00", "12345-678",         "Phòng 1 - Bàn 7", "20000"};
// Mostly trouble for code that splits, converts or formats texts: missing parts, nothing but
// separators, format directives and numbers out of range.
constexpr const char* OddTexts[] = {"",        " ",    "|",    "||||||||",   "-", " vs ",
                                    "//",      "%s%n", "\n\n", "f",          "0", "-99999999999999999999",
                                    "../../x", "#;,",  "😀",    "1e999|nan|:"};
constexpr const char* Addresses[] = {"http://127.0.0.1:7982/banner.png", "http://127.0.0.1:7982/news.html",
                                     "http://127.0.0.1:7982/", "file:///etc/passwd"};
constexpr std::int64_t Amounts[] = {0, 1, 2, 3, 7, 100, 1000, 60'000};
// The limits of the integer types and some values just outside ordinary ranges, such as 4 where
// seats count from 0 to 3. They are not matched to the field, so an 8-byte limit can be given to a
// 1-byte field.
constexpr std::int64_t Extremes[] = {-1,        -2,        4,         52,        INT8_MAX,  INT8_MIN,
                                     INT16_MAX, INT16_MIN, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
// Lengths listed twice come up twice as often, which keeps most lists short.
constexpr int ListLengths[] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 8, 10, 13};
constexpr int LongList = 60;

}  // namespace

Message Forger::forge() {
  // Clears what the previous message left, as one forger makes many.
  fields_ = {};
  const Layout& layout = chooseLayout(choices_);
  write(layout.fields);
  return support::messageOf(layout.kind, fields_);
}

void Forger::write(std::string_view layout) {
  while (!layout.empty()) {
    const char field = layout.front();
    layout.remove_prefix(1);
    // A letter with a bracket behind it is the count of a list, any other is a single field. For
    // "H(hb)f" the rest is "(hb)f" and the end is 3, so the row is "hb" and the reading goes on at
    // "f".
    if (!layout.starts_with('(')) {
      writeField(field);
      continue;
    }
    const auto end = closingBracket(layout);
    writeList(field, layout.substr(1, end - 1));
    layout.remove_prefix(end + 1);
  }
}

void Forger::writeField(char field) {
  constexpr int SmallNumbers = 10;
  constexpr int Seats = 4;
  switch (field) {
    case '0':
    // Written without number(), so even hostile input keeps the byte that tells which form a
    // message has.
    case '1': fields_.i8(field - '0'); break;
    case 'x': fields_.i32(-1); break;
    case 'f': fields_.i8(number(choices_.below(2))); break;
    // Two times in three the byte is a possible seat from 0 to 3, otherwise anything from 0 to 9.
    case 'b': fields_.i8(number(choices_.below(choices_.oneIn(3) ? SmallNumbers : Seats))); break;
    case 'c': fields_.i8(number(card())); break;
    case 'h': fields_.i16(number(choices_.below(SmallNumbers))); break;
    case 'i': fields_.i32(number(choices_.among(Amounts))); break;
    case 'l': fields_.i64(number(choices_.among(Amounts))); break;
    case 's': writeText(choices_.among(Texts)); break;
    case 'u': writeText(choices_.among(Addresses)); break;
    case 'n': writeText(nick()); break;
    case 'm': writeText(controller().ownNick()); break;
    // Short for "H(c)": a count of 2 bytes, then one byte per card.
    case 'C': writeList('H', "c"); break;
    // A mistyped letter in a layout ends the run at once, before a malformed message could pass
    // for a finding.
    default: throw std::logic_error(std::string("no such field: ") + field);
  }
}

void Forger::writeList(char countField, std::string_view row) {
  const int length = strays() ? LongList : choices_.among(ListLengths);
  // The count can stray independently of the length, so a list may announce -1 or INT32_MAX rows
  // and yet hold two.
  const auto count = number(length);
  if (countField == 'B') fields_.i8(count);
  if (countField == 'H') fields_.i16(count);
  if (countField == 'I') fields_.i32(count);
  for (int i = 0; i < length; ++i) write(row);
}

void Forger::writeText(const std::string& plausible) {
  constexpr int LongText = 3000;
  constexpr int LoneSurrogate = 0xD800;
  if (!strays()) {
    // Of the texts that stray, one in eight is very long, one in eight of the others is malformed,
    // and the rest are odd ones from the list.
    fields_.text(plausible);
  } else if (choices_.oneIn(8)) {
    fields_.text(std::string(LongText, 'W'));
  } else if (choices_.oneIn(8)) {
    // Written unit by unit, since such a text can't be passed as an ordinary string: a length of
    // 3, half of a UTF-16 pair without its partner, a zero, and a unit of any value.
    fields_.i16(3).i16(LoneSurrogate).i16(0).i16(static_cast<int>(choices_.bytes(2)));
  } else {
    fields_.text(choices_.among(OddTexts));
  }
}

std::int64_t Forger::number(std::int64_t plausible) { return strays() ? choices_.among(Extremes) : plausible; }

// Plausible values return before the draw, so they use up no input here. The same bytes therefore
// lead to different messages in the two modes.
bool Forger::strays() { return values_ == Values::Hostile && choices_.oneIn(8); }

std::string Forger::nick() {
  // These two are there even without a table, so the choice below is never among nothing. The own
  // nick comes first and is what a spent input gets.
  std::vector<std::string> nicks{controller().ownNick(), "minhquan"};
  if (const PlayLayer* table = controller().tableLayer) {
    for (const UserChart* seat : table->seated()) nicks.push_back(seat->nick);
  }
  return choices_.among(nicks);
}

int Forger::card() {
  CardBytes inPlay;
  // The cast gives null when there is no table or the table has no cards, and the list then stays
  // empty.
  if (const auto* table = dynamic_cast<CardTable*>(controller().tableLayer.get())) {
    for (const Cards* card : table->cardPool.all()) {
      if (card->visible()) inPlay.push_back(table->cardPool.byteOf(card));
    }
  }
  // Half the time a card that is visible now, so that moves can hit something, and otherwise any
  // of the deck, including cards not in play. With no card visible the whole deck is the only
  // source.
  return inPlay.empty() || choices_.oneIn(2) ? choices_.below(Card::DeckSize) : choices_.among(inPlay);
}

}  // namespace fuzz
