/*
 * Tests the top-up panel and its four ways to pay or inform: SMS, store, prepaid card and the
 * rates window. The fixture puts the controller into the state that opens every channel, and the
 * tests then change one condition at a time. Server replies are fed by hand, and results are read
 * from the server's requests, the recorded host calls and the texts on screen. Purchases not yet
 * confirmed are kept in the store under one key, which two tests read back.
 */
#include "controller/Settings.h"
#include "engine/Store.h"
#include "shop/topup/NapXuLayer.h"
#include "tests/shop/ShopTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TopUp : public ShopTest {
 protected:
  // Three logins and the betting flag are both needed for the full panel, and without an SMS list
  // it does not open at all. The rates are a flat list of label and amount in turn, and amounts
  // may come with or without dots.
  void SetUp() override {
    ShopTest::SetUp();
    controller().loginCount = 3;
    controller().isShowBetting = true;
    controller().exchangeRates = {"10k", "10.000", "15k", "15000", "20k", "24000", "50k", "60000"};
    controller().chipAmounts = {0, 0, 0, 0, 0, 0, 1'000, 3'000, 10'000, 2'500'000};
    listChoices(8);
  }

  /// Entry i has the text "Si" and the number 800i.
  void listChoices(int count) {
    Payload list;
    list.i8(count);
    for (int i = 0; i < count; ++i) list.text("label").text("S" + std::to_string(i)).i16(8000 + i);
    server.sends(Command::SmsList, list);
  }

  void open() {
    controller().showChargeMoneyScreen();
    player.frame();
  }

  // The first tap empties both fields, so the code prompt is back to be tapped. Enter after the
  // code moves to the serial, and Enter after the serial sends the card.
  void enterCard(std::string_view code, std::string_view serial) {
    player.tap("Huỷ");
    player.tap("Nhập mã thẻ");
    player.type(code);
    player.pressEnter();
    player.type(serial);
    player.pressEnter();
  }
};

TEST_F(TopUp, ATapBeforeTheSmsListAsksForItAndOpensNothing) {
  // Recreates the moment before the list has come: no ready flag and no panel built earlier.
  controller().smsListReady = false;
  controller().chargeMoney.reset();
  open();
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::ExchangeRates), IsRequest(Command::SmsList)));
  EXPECT_TRUE(isBackHome());

  listChoices(8);
  open();
  EXPECT_TRUE(player.sees("SMS"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(TopUp, OnlyAnEstablishedPlayerWithRatesGetsEveryChannel) {
  // Both conditions count: two logins with rates, or three without, leave only the reduced panel
  // titled "Payment".
  const struct {
    int logins;
    bool rates;
    bool full;
  } cases[] = {{3, true, true}, {2, true, false}, {3, false, false}};
  for (const auto& [logins, rates, full] : cases) {
    SCOPED_TRACE(testing::Message() << logins << " logins, rates " << rates);
    controller().loginCount = logins;
    controller().isShowBetting = rates;
    open();
    EXPECT_TRUE(player.sees(full ? "SMS" : "Payment"));
    EXPECT_EQ(player.sees("Tỷ giá"), full);
    EXPECT_EQ(player.seesPicture(picture::ChannelViettel), full);
    EXPECT_EQ(player.countPictures(picture::TabMarker), 1);
    player.back();
    EXPECT_TRUE(isBackHome());
  }
}

TEST_F(TopUp, AChannelPictureMayComeFromTheWeb) {
  // The settings outlive this test, so the shipped picture is put back as soon as the panel has
  // read the changed one.
  const auto shipped = std::exchange(settings().smsChannelPicture, "http://pictures.test/sms.png");
  open();
  settings().smsChannelPicture = shipped;
  EXPECT_THAT(http.requested(), Contains("http://pictures.test/sms.png"));
  EXPECT_FALSE(player.seesPicture(picture::ChannelSms));
}

// The tap asks the server for a transaction id, the id starts the host's purchase, the host's
// receipt goes to the server, and the server's answer goes back to the host. The product number 2
// and the receipt's 7 must pass through unchanged.
TEST_F(TopUp, AStorePurchaseIsRelayedAlongItsWholeRoad) {
  open();
  player.tap(picture::ChannelStore);
  EXPECT_TRUE(player.sees("2.500.000"));
  player.tap("$ 9.99");
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::TransactionId, Payload().i32(2)));

  server.sends(SubCommand::TransactionId, Payload().flag(true).text("T-17").i32(2));
  EXPECT_THAT(host.takeCalls(), ElementsAre("purchase(T-17, 2)"));
  RecordingHost::finishPurchase("receipt", 7);
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::UpdatePayment, Payload().text("receipt").i32(7)));

  server.sends(SubCommand::UpdatePayment, Payload().i32(1).text("receipt"));
  EXPECT_THAT(host.takeCalls(), ElementsAre("onUpdatePurchase(receipt, 1)"));
  // The final answer only confirms the purchase. It does not change the balance by itself and
  // leaves nothing pending.
  EXPECT_EQ(controller().ownInfo().money, Balance);
  EXPECT_EQ(engine::store::getString("mylistiapvalidate"), "");
}

TEST_F(TopUp, ARefusedTransactionShowsADialogThatDisablesThePanel) {
  open();
  player.tap(picture::ChannelStore);
  server.sends(SubCommand::TransactionId, Payload().flag(false));
  EXPECT_TRUE(player.waitsFor("Có lỗi xảy ra trong quá trình thanh toán"));
  tick();
  // The panel lies under the dialog, so this tap must not start a second transaction. After the
  // dialog is closed the prices work again.
  player.tap("$ 9.99");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  EXPECT_THAT(host.takeCalls(), IsEmpty());

  player.tap("Đóng");
  tick();
  player.tap("$ 0.99");
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::TransactionId, Payload().i32(0)));
}

TEST_F(TopUp, PendingPurchasesDrainOneForEachAnswerAndAreMatchedByWholeFields) {
  // These two entries must survive to the end: one is another player's, the other is too short to
  // be a purchase.
  const std::string others = "1,-1,hoang,K2,X,Y;1,-1,an,broken";
  const auto stored = [] { return engine::store::getString("mylistiapvalidate"); };
  const auto validation = [](const char* key) {
    return ElementsAre(IsRequest(SubCommand::ValidatePurchase, Payload().text(key).text("X").text("Y").i8(0)));
  };
  controller().player.setNick("an");
  engine::store::setString("mylistiapvalidate", others + ";1,-1,an,K10,X,Y;1,-1,an,K1,X,Y");

  // An answer with an unknown key removes nothing but still sends the player's first pending
  // entry, so K10 goes out each time. The keys are chosen to match by accident: an empty text is
  // found in any string, "an" is the nick, "K" starts K10, and "broken" stands in the short entry.
  for (const char* strangeKey : {"", "an", "K", "broken"}) {
    server.sends(SubCommand::ValidatePurchase, Payload().i32(0).text(strangeKey));
    EXPECT_THAT(server.takeRequests(), validation("K10")) << strangeKey;
  }
  server.sends(SubCommand::ValidatePurchase, Payload().i32(0).text("K10"));
  EXPECT_THAT(server.takeRequests(), validation("K1"));
  // A result of -1 removes the entry as 0 does, or the same purchase would be sent for ever.
  server.sends(SubCommand::ValidatePurchase, Payload().i32(-1).text("K1"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  EXPECT_EQ(stored(), others);
}

TEST_F(TopUp, EachSmsRowSendsItsEntryOfTheList) {
  // The 10k row sends entry count - 6 and the 15k row entry count - 7. With 8 entries these are S2
  // and S1, with 6 they are S0 and nothing, and with 5 neither row sends. The activation row,
  // which sends S0, shows up only for the list of 8.
  const struct {
    int choices;
    std::vector<std::string> sent;
  } cases[] = {
      {8, {"sendIntentMsg(S0, 8000)", "sendIntentMsg(S2, 8002)", "sendIntentMsg(S1, 8001)"}},
      {9, {"sendIntentMsg(S3, 8003)", "sendIntentMsg(S2, 8002)"}},
      {7, {"sendIntentMsg(S1, 8001)", "sendIntentMsg(S0, 8000)"}},
      {6, {"sendIntentMsg(S0, 8000)"}},
      {5, {}},
  };
  for (const auto& [choices, sent] : cases) {
    listChoices(choices);
    open();
    if (player.sees("Kích hoạt")) player.tap("Kích hoạt");
    player.tap("10k");
    player.tap("15k");
    EXPECT_EQ(host.takeCalls(), sent) << choices << " choices";
    player.back();
  }
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(TopUp, AListThatComesWhileThePanelIsOpenIsReadAtTheTap) {
  open();
  // The rows were built for 8 entries, but the index is worked out at the tap: 9 - 6 = 3, so the
  // 10k row sends S3.
  listChoices(9);
  player.tap("Kích hoạt");
  player.tap("10k");
  EXPECT_THAT(host.takeCalls(), ElementsAre("sendIntentMsg(S0, 8000)", "sendIntentMsg(S3, 8003)"));
}

TEST_F(TopUp, ABonusMultipliesTheSmsChipsWithoutOverflowing) {
  // Index 3 is the amount of the 15k pair. Doubled it would be 18 * 10^18, more than a signed
  // 64-bit number holds, so the largest such number is shown instead. A factor of -1 would give a
  // negative amount, which is shown as 0.
  controller().exchangeRates[3] = "9000000000000000000";
  const struct {
    int factor;
    std::vector<const char*> shown;
  } cases[] = {
      {1, {"10.000"}},
      {2, {"x2", "20.000", "10.000", "9.223.372.036.854.775.807"}},
      {-1, {"0"}},
  };
  for (const auto& [factor, shown] : cases) {
    controller().smsBonusFactor = factor;
    open();
    for (const char* text : shown) EXPECT_TRUE(player.sees(text)) << text;
    EXPECT_EQ(player.seesPicture(picture::BonusBadge), factor > 1);
    player.back();
  }
}

TEST_F(TopUp, ACardGoesToTheChosenProviderAndKeepsItsTexts) {
  const auto card = [](const char* provider) {
    return ElementsAre(IsRequest(Command::ChargeCard, Payload().text("me").text(provider).text("1234").text("56")));
  };
  open();
  player.tap(picture::ChannelVinaphone);
  enterCard("1234", "56");
  EXPECT_THAT(server.takeRequests(), card("S3"));

  // Only the channel changes here. The card typed before is sent again without retyping, now with
  // the other provider's entry of the list.
  player.tap(picture::ChannelMobifone);
  player.tap("Đồng ý");
  EXPECT_THAT(server.takeRequests(), card("S4"));
  player.tap(picture::ChannelViettel);
  player.tap("Đồng ý");
  EXPECT_THAT(server.takeRequests(), card("S5"));

  // The shorter list no longer has the provider's entry, so the card has nowhere to go and nothing
  // is sent.
  listChoices(2);
  player.tap("Đồng ý");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(TopUp, ACardNeedsACodeAndASerialOfAtMostFifteen) {
  // An empty serial is accepted as long as there is a code. The length of the serial is checked
  // before the missing code: in the third row both are wrong, and the complaint about the card
  // number wins.
  const struct {
    std::string code;
    std::string serial;
    const char* refusal;
  } cases[] = {
      {"1", "", nullptr},
      {"1", std::string(15, '7'), nullptr},
      {"", std::string(16, '7'), "Mã số thẻ cào không đúng"},
      {"", "7", "Bạn chưa nhập đủ thông tin"},
  };
  open();
  player.tap(picture::ChannelViettel);
  for (const auto& [code, serial, refusal] : cases) {
    SCOPED_TRACE(code + "/" + serial);
    enterCard(code, serial);
    EXPECT_EQ(server.takeRequests().size(), refusal ? 0 : 1);
    if (refusal) closeMessage(refusal);
  }
}

TEST_F(TopUp, TheRatesShowWholePairsWithTheirOwnBonus) {
  controller().smsBonusFactor = 2;
  // A label without an amount after it makes no pair and must not appear.
  controller().exchangeRates.emplace_back("odd");
  open();
  player.screenshot("shop-sms-bonus");
  player.tap(picture::RatesButton);
  // The bonus applies to the two SMS prices only: 10,000 and 15,000 are doubled, while 20k and 50k
  // keep their listed amounts.
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"10k = 20.000 Chip", "15k = 30.000 Chip", "20k = 24.000 Chip",
                                                     "50k = 60.000 Chip", "x2"}));
  EXPECT_FALSE(player.seesPartOfText("odd"));
  EXPECT_EQ(player.countPictures(picture::RateRowDivider), 2);

  // A dialog takes Back from it.
  controller().addDialog("Tin mới");
  tick(2);
  player.back();
  tick();
  EXPECT_TRUE(player.sees("TỶ GIÁ"));
  player.back();
  EXPECT_TRUE(player.sees("SMS"));

  // The window reads the rates anew each time it opens: 5 * 2 = 10. With no pair left it does not
  // open.
  controller().exchangeRates = {"10k", "5", "odd"};
  player.tap(picture::RatesButton);
  EXPECT_TRUE(player.sees("10k = 10 Chip"));
  player.tap(picture::RatesCloseButton);
  controller().exchangeRates.clear();
  player.tap(picture::RatesButton);
  EXPECT_FALSE(player.sees("TỶ GIÁ"));
}

TEST_F(TopUp, ItShieldsTheScreenUnderItAndLeavesWithIt) {
  bool tapped = false;
  // This button lies on the home screen under the panel, and would set the flag if either the
  // panel or the rates window let a tap through.
  home->add(make<ButtonManager>())->addConfirm({100, 240}, "Dưới", [&] { tapped = true; });
  open();
  player.tap("Dưới");
  player.tap(picture::RatesButton);
  player.tap("Dưới");
  EXPECT_FALSE(tapped);

  // The handle keeps the layer alive while it has no parent. When it is shown again, the panel and
  // the rates window must be gone and only its own button left.
  const Handle<BaseLayer> kept = home.get();
  kept->removeFromParent();
  show(kept);
  tick();
  EXPECT_THAT(player.texts(), ElementsAre("Dưới"));
  EXPECT_TRUE(isBackHome());
}

TEST_F(TopUp, ClosingFreesEverything) {
  // Counts the living engine objects before the panel opens. Any channel page or rates window
  // still held after closing would raise the number.
  const auto before = engine::Counted::liveCount();
  open();
  player.tap(picture::ChannelViettel);
  player.tap(picture::RatesButton);
  player.back();
  player.tap(picture::BackButton);
  player.frame();
  EXPECT_EQ(engine::Counted::liveCount(), before);
}

TEST_F(TopUp, TheServersOfferOpensTheScreenOnce) {
  const auto answerOffer = [this](const char* answer) {
    // The server's text contains % signs on purpose. It has to be shown as it is, since using it
    // as a format would look for arguments that do not exist.
    server.sends(SubCommand::NoticeCharge, Payload().text("Thưởng 100%s %n!"));
    EXPECT_TRUE(player.sees("Thưởng 100%s %n! Bạn có muốn nạp chip không?"));
    player.tap(answer);
    tick();
  };
  answerOffer("Huỷ");
  EXPECT_TRUE(isBackHome());
  answerOffer("Đồng ý");
  // Accepting again while the panel is open must not stack a second one on it.
  answerOffer("Đồng ý");
  EXPECT_EQ(player.all<NapXuLayer>().size(), 1);
}

TEST_F(TopUp, TheSmsKeywordsAreStoredOnlyWhenAllEightCome) {
  // Seven texts store nothing, not even the complete pairs among them. The eighth is added to the
  // same payload, which is then sent again.
  Payload texts;
  for (const char* text : {"1", "2", "3", "4", "5", "6", "7"}) texts.text(text);
  server.sends(SubCommand::SmsSyntax, texts);
  EXPECT_EQ(engine::store::getString("key_num_active"), "");

  server.sends(SubCommand::SmsSyntax, texts.text("8"));
  std::string stored;
  // The texts come as number and syntax for each use in this order, so joining them back gives 1
  // to 8 in sequence.
  for (const std::string use : {"active", "pass", "10k", "15k"}) {
    stored += engine::store::getString("key_num_" + use) + engine::store::getString("key_syn_" + use);
  }
  EXPECT_EQ(stored, "12345678");
}

}  // namespace
