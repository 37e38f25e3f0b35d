// What the long runs have found, each cut down to the few steps that matter.

#include "shop/topup/NapXuLayer.h"
#include "social/profile/UserInfo.h"
#include "tests/support/Places.h"

namespace {

class Finding : public testing::Test {
 protected:
  void goTo(std::string_view place) { support::placeNamed(place).reach(visit); }

  support::Visit visit;
};

// Of the 30,000 letters in the account, exactly the first 1,000 may arrive in a text field.
TEST_F(Finding, AHugeStatusIsCutBeforeItIsTypedIntoTheProfile) {
  goTo("lobby");
  visit.server.portal().open("me").status = std::string(30'000, 'W');
  visit.tap(Point{50, 50});
  EXPECT_THAT(visit.player.all<EditText>(),
              testing::Contains(testing::Property(&EditText::getText, std::string(1000, 'W'))));
}

TEST_F(Finding, AProfileThatAMessageOpensOverATablesQuestionClosesWithBack) {
  goTo("tableAllIn");
  UserInfo::openOwn();  // as a profile reply does
  // The question's button must be out of sight first. Otherwise the last step would try the
  // question and not the profile above it.
  ASSERT_FALSE(visit.player.sees("Đồng ý"));
  visit.expectWorkingClient();
}

TEST_F(Finding, TheTopUpThatAnOfferOpensOverATablesPasswordAnswersAndClosesWithBack) {
  goTo("tablesPassword");
  visit.receive(SubCommand::NoticeCharge, Payload().text("Hết chip."));
  visit.tap("Đồng ý");
  ASSERT_NE(visit.player.find<NapXuLayer>(), nullptr);
  visit.tap("SMS");
  // The tap on SMS must not leave the layer with its controls disabled, or the player could do
  // nothing more in it.
  EXPECT_FALSE(visit.player.find<NapXuLayer>()->controlDisabled);
  visit.expectWorkingClient();
}

}  // namespace
