/*
 * Answers the client's top-up screens and adds chips to the session's account. The rate and SMS
 * lists are written from constant tables. A scratch card is credited in a single step, while a
 * store purchase takes two: the begin request stores the package's chips in purchase_, and the
 * finish request takes them out again. Both ways of getting chips end in credit, which changes the
 * balance and tells the player.
 */
#include "standin/features/TopUp.h"

#include "standin/Wording.h"

namespace standin {
namespace {

struct Rate {
  int dong;
  int chips;
};

/// Two for SMS, then the cards.
constexpr Rate Rates[] = {{10'000, 40'000},  {15'000, 60'000},   {10'000, 60'000},     {20'000, 120'000},
                          {50'000, 320'000}, {100'000, 700'000}, {200'000, 1'500'000}, {500'000, 4'000'000}};
// Every accepted card is worth this one entry, whatever its provider: 320,000 chips, which
// CardBonusFactor doubles to 640,000.
constexpr Rate EveryCard = Rates[4];
constexpr std::size_t ShortestCardCode = 6;

struct SmsChoice {
  const char* label;
  const char* text;
};

/// The client knows each entry by its place. The three in the middle name the card providers.
constexpr SmsChoice SmsChoices[] = {
    {"Kích hoạt", "PELVANO KH"},
    {"15.000đ", "PELVANO NAP15"},
    {"10.000đ", "PELVANO NAP10"},
    {"Thẻ 1", "THE1"},
    {"Thẻ 2", "THE2"},
    {"Thẻ 3", "THE3"},
    {"Mật khẩu", "PELVANO MK"},
    {"Hỗ trợ", "PELVANO HT"},
};

}  // namespace

TopUp::TopUp(Session& session) : session_(session) {
  session.on(Command::ExchangeRates, this, &TopUp::onRates);
  session.on(Command::SmsList, this, &TopUp::onSmsList);
  session.on(Command::ScratchCard, this, &TopUp::onScratchCard);
  session.on(Command::BeginPurchase, this, &TopUp::onBeginPurchase);
  session.on(Command::FinishPurchase, this, &TopUp::onFinishPurchase);
  // Accepts whatever it is sent and returns the text. Chips move only in onFinishPurchase.
  session.on(Command::ValidatePurchase, [this](Reader& request) {
    session_.send(Command::ValidatePurchase, Writer().i32(StatusAccepted).text(request.text()));
  });
}

void TopUp::onRates(Reader&) {
  Writer reply;
  // Counts texts, not rates: the loop writes two per entry, so eight rates give 16.
  reply.i8(2 * std::ssize(Rates));
  for (const auto& rate : Rates) reply.text(formatChips(rate.dong) + "đ").text(std::to_string(rate.chips));
  session_.send(Command::ExchangeRates, reply);
}

void TopUp::onSmsList(Reader&) {
  Writer reply;
  reply.i8(std::ssize(SmsChoices));
  for (const auto& choice : SmsChoices) reply.text(choice.label).text(choice.text).i16(SmsNumber);
  session_.send(Command::SmsList, reply);
}

void TopUp::onScratchCard(Reader& request) {
  request.text();  // the nick
  request.text();  // the provider
  // The texts have to be read in this order, as the code is the third. Its length in bytes is the
  // whole test: five are refused, six are enough.
  if (request.text().size() < ShortestCardCode) return session_.tell("Mã thẻ không đúng hoặc đã được sử dụng.");
  credit(EveryCard.chips * CardBonusFactor);
}

void TopUp::onBeginPurchase(Reader& request) {
  const int package = request.i32();
  // The package is an index into StorePackages, 0 to 3. A refused one leaves an earlier purchase_
  // as it was, while a valid one replaces it.
  if (package < 0 || package >= std::ssize(StorePackages)) {
    return session_.send(Command::BeginPurchase, Writer().flag(false));
  }
  purchase_ = StorePackages[package];
  session_.send(Command::BeginPurchase, Writer().flag(true).text("GD" + formatDigits(++transactions_, 6)).i32(package));
}

void TopUp::onFinishPurchase(Reader& request) {
  const auto transaction = request.text();
  // Taking the chips out empties purchase_, so a repeated finish request finds nothing, is
  // answered with StatusRefused and credits nothing.
  const auto chips = std::exchange(purchase_, std::nullopt);
  session_.send(Command::FinishPurchase, Writer().i32(chips ? StatusAccepted : StatusRefused).text(transaction));
  if (chips) credit(*chips);
}

// The balance is raised before sendBalance, so that the client is sent the new figure.
void TopUp::credit(Chips chips) {
  session_.account().money += chips;
  session_.sendBalance();
  session_.tell("Nạp thành công! Bạn nhận được " + formatChips(chips) + " chip.");
}

}  // namespace standin
