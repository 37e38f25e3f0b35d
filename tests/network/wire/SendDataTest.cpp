#include <functional>

#include <gmock/gmock.h>

#include "network/wire/SendData.h"
#include "tests/network/wire/WireTesting.h"
#include "tests/support/FakeTransport.h"

namespace {

using namespace SendData;
using Requests = std::vector<std::pair<int, Bytes>>;

/// Bytes written by hand: hexadecimal digits, and 'ASCII' for a text field.
Bytes payload(std::string_view notation) {
  const auto open = notation.find('\'');
  if (open == std::string_view::npos) return hex(notation);
  const auto close = notation.find('\'', open + 1);
  Bytes text = {0, static_cast<std::uint8_t>(close - open - 1)};
  for (const std::uint8_t letter : notation.substr(open + 1, close - open - 1)) text = text + Bytes{0, letter};
  return hex(notation.substr(0, open)) + text + payload(notation.substr(close + 1));
}

std::pair<int, Bytes> command(int number, std::string_view fields = "") { return {number, payload(fields)}; }

std::pair<int, Bytes> sub(std::uint8_t number, std::string_view fields = "") {
  return {81, Bytes{0, 0, 0, number} + payload(fields)};
}

struct Case {
  std::string call;
  std::function<void()> build;
  Requests expected;
};

// clang-format off
#define SENDS(call, ...) Case{#call, [] { call; }, {__VA_ARGS__}}

constexpr int Table = 0x0107;
constexpr std::int64_t Chips = 0x0102030405;

std::vector<Case> everyRequest() {
  return {
    SENDS(sendProvider(), command(-1, "00")),
    SENDS(onLoginFacebook("abc", "", "three", "four", "dev1", true), command(125, "'ANDROID' 'dev1'"), command(-1, "00"),
          sub(129, "'abc' 'd41d8cd98f00b204e9800998ecf8427e' 00000392 'four' 'three' 01 ''")),
    SENDS(sendPlayTrial(914, "dev1"), command(125, "'ANDROID' 'dev1'"), command(-1, "00"), sub(146, "00000392")),
    SENDS(onReconnect("An", "a", Chips), command(125, "'ANDROID'"), command(-1, "00"),
          sub(136, "'An' '0cc175b9c0f1b6a831c399e269772661' 0000000102030405 0000025c")),
    SENDS(onLogOut(), command(21, "'me'")),

    SENDS(onSendGameID(16), command(57, "10")),
    SENDS(getNew(), sub(159)),
    SENDS(onJoinRoom("an", 3), command(2, "03")),
    SENDS(onUpdateWaitting(), command(43)),
    SENDS(onExitRoom("1"), command(17)),
    SENDS(onLeftGame(), command(78)),
    SENDS(onUpdateRoom(), command(44)),
    SENDS(sendPlayNow(), sub(147)),
    SENDS(onJoinTable("an", 3, Table, "Pw"), command(3, "0003 0107 'Pw'")),
    SENDS(onOutTable(-1), command(16, "ffff")),

    SENDS(onStartGame(3, Table), command(15, "0107")),
    SENDS(onReady(Table, true), command(25, "0107 01")),
    SENDS(onReady(Table, false), command(25, "0107 00")),
    SENDS(onSendSkipTurn(3, Table), command(48, "0107")),
    SENDS(onSendMsgChat("hi"), command(24, "0107 'hi'")),
    SENDS(onSendBuzz(), command(71)),
    SENDS(onKick("an"), command(41, "'an'")),
    SENDS(onSetMoneyTable(70000), command(105, "00011170")),
    SENDS(onSetPass(Table, "Pw"), command(66, "0001 'Pw'")),
    SENDS(requestSolo(), sub(149)),
    SENDS(onGetListInviteWaitRoom(Table), command(114, "0107")),
    SENDS(onInviteFriend("an"), command(34, "'an'")),
    SENDS(onResponseInviteFriend("an"), command(35, "00000000 'an'")),
    SENDS(onSendInviteReject(), sub(131)),
    SENDS(onSendEmotion("an", 5), sub(169, "00000005 'an'")),

    SENDS(onFireCardTL(Table, {0x21, 0x105}), command(4, "0107 0002 21 05")),
    SENDS(onFireCard(Table, 51), command(4, "0107 33")),
    SENDS(onGetCardNoc(Table), command(5, "0107")),
    SENDS(onGetCardFromPlayer(Table), command(6, "0107")),
    SENDS(onHaPhom(Table), command(7, "0107")),
    SENDS(onCheckPhomTay({1, 2, 3}), sub(168, "0003 010203")),
    SENDS(onSendHaPhomTayNew({3, 4}, {1, 2, 3, 4, 5, 6, 7, 8}, {9}), sub(167, "02 01 0003 010203 0004 04050607 09")),
    SENDS(onSendArrayPhom(Table, {{1, 2, 3}, {}, {4}}, 2), command(62, "0107 02 0003 010203 0000")),
    SENDS(onBaoXam(Table, true), command(87, "0107 01")),
    SENDS(onOpenCard(Table, 2), command(122, "0107 02")),
    SENDS(onPlayerFinishgame(3, Table), command(49, "0107")),
    SENDS(onSendMoneyCuocBC(Table, Chips), command(96, "0107 0000000102030405")),
    SENDS(onSendMoneyCuoc(Table, Chips), command(59, "0107 0000000102030405")),
    SENDS(onAccepFollow(Table), command(60, "0107")),
    SENDS(onAddMoreMoney(Table, Chips), command(61, "0107 0000000102030405")),
    SENDS(onAddMoreMoneyLieng(Table, Chips), command(119, "0107 0000000102030405")),

    SENDS(onGetFriendList("an"), command(42, "'an'")),
    SENDS(onSendAddFriend("an"), command(13, "01 'an'")),
    SENDS(onDelFriend("an"), command(13, "00 'an'")),
    SENDS(onViewInfoFriend("an"), command(104, "'an'"), sub(130, "'an'")),
    SENDS(onGetProfile(), command(12, "'me'"), sub(130, "'me'")),
    SENDS(onSendFunds("an"), sub(130, "'an'")),
    SENDS(onUpdateProfile({"a", "b", "c"}, 2), command(45, "0002 'a' 'b'")),
    SENDS(onSendSmsChangePass("a", "abc", ""), command(70, "'0cc175b9c0f1b6a831c399e269772661' "
          "'900150983cd24fb0d6963f7d28e17f72' 'd41d8cd98f00b204e9800998ecf8427e'")),
    SENDS(onUseItem(300, 4), command(63, "01 012c 04")),
    SENDS(onGetInboxMessage(), command(51)),
    SENDS(getMailSender(), sub(148)),
    SENDS(onSendMessageToUser("from", "to", "hi"), command(52, "'from' 'to' 'hi'")),
    SENDS(onDelMessage(300), command(53, "0000012c")),
    SENDS(onReadMessage(300), command(54, "0000012c")),
    SENDS(onGetTop10(13), command(14, "0d")),
    SENDS(onGetTop10Rich(), command(37)),
    SENDS(onGetTop10Level(), command(88)),
    SENDS(onSendTranferMoney("an", Chips), command(102, "'an' 0000000102030405")),

    SENDS(onGetListAvatar(), command(10, "'me'")),
    SENDS(onBuyAvatar(300, 2), command(11, "012c 02")),
    SENDS(onGetSMSList(), command(86), command(107)),
    SENDS(onGetTLNapXu(), command(86)),
    SENDS(doRequestChargeMoneySimCard("an", "p", "code", "serial"), command(108, "'an' 'p' 'code' 'serial'")),
    SENDS(sendGetTranId(3), sub(144, "00000003")),
    SENDS(sendUpdatePayment("t", 2), sub(145, "'t' 00000002")),
    SENDS(sendValidateIAP(7, "a", "b", "c"), sub(192, "'a' 'b' 'c' 00")),

    SENDS(getListFreeCoin("ANDROID", "dev1"), sub(177, "'ANDROID' 'dev1'")),
    SENDS(addLogFreeCoin("dev1", "key", 300, "title"), sub(178, "'dev1' 'key' 0000012c 'title'")),
    SENDS(clickViewAd(), sub(174)),
    SENDS(sendLikeFanpage(1, "id"), sub(175, "00000001 'id'")),
    SENDS(getListOtherGame(), sub(173)),
    SENDS(sendGetInfoBestEvent(), sub(189)),
    SENDS(sendBestEvent(300), sub(188, "0000012c")),

    SENDS(sendSlotMachine(300, Chips), sub(181, "000000000000012c 0000000102030405")),
    SENDS(sendGetListMatch(), sub(182)),
    SENDS(sendGetMoneyUsrOfMatch(300), sub(183, "0000012c")),
    SENDS(sendBetFootBall(1, 2, 3, 4, "A vs B"), sub(184, "00000001 00000002 00000003 00000004 'A vs B'")),
    SENDS(sendGetHistoryFootball(2), sub(185, "00000002")),
    SENDS(sendGetResultXoso("", 2), sub(186, "0000 00000002")),
    SENDS(sendBetXSMB(Chips, 1, 99), sub(187, "0000000102030405 00000001 00000063")),
    SENDS(sendGetHistoryXS(), sub(191)),
  };
}

std::vector<Case> listsTooShort() {
  return {
    SENDS(onSendHaPhomTayNew({3, 4}, {1, 2, 3, 4, 5, 6}, {}), ),
    SENDS(onSendHaPhomTayNew({-1}, {1}, {}), ),
    SENDS(onSendArrayPhom(Table, {{1, 2, 3}}, 2), ),
    SENDS(onUpdateProfile({"a"}, 7), ),
  };
}
// clang-format on

class SendDataTest : public testing::Test {
 protected:
  SendDataTest() { Service::ProcessHandler::getInstance()->init(); }

  Requests sentBy(const std::function<void()>& build) {
    build();
    Requests sent;
    for (const auto& request : std::exchange(transport.requests, {})) {
      sent.emplace_back(static_cast<int>(request.getCommand()), request.getBuffer().getData());
    }
    return sent;
  }

  FakeTransport transport;
  RecordingOwner owner;
};

TEST_F(SendDataTest, EveryRequestHasItsBytes) {
  owner.tableId = Table;
  for (const auto& row : everyRequest()) EXPECT_EQ(sentBy(row.build), row.expected) << row.call;
}

TEST_F(SendDataTest, ACountBeyondItsListIsLoggedAndNothingIsSent) {
  for (const auto& row : listsTooShort()) {
    EXPECT_EQ(sentBy(row.build), row.expected) << row.call;
    EXPECT_THAT(owner.takeLog(), testing::ElementsAre(testing::HasSubstr("not sent"))) << row.call;
  }
}

TEST_F(SendDataTest, ChatNeedsATable) {
  EXPECT_EQ(sentBy([] { onSendMsgChat("hi"); }), Requests());
}

}  // namespace
