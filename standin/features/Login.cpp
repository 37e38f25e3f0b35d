/*
 * Lets a client in under a nick, as a guest, or by reconnecting to an existing account. Named and
 * guest logins both end in admit(), which furnishes a new account, attaches it to the session and
 * sends the login reply, balance and avatar. Hello has to arrive before PlayTrial, because the
 * guest's nick is derived from the device id it stores. Reconnecting skips admit() and sends only
 * a flag and the balance.
 */
#include "standin/features/Login.h"

#include "standin/Wording.h"
#include "standin/features/FreeChips.h"
#include "standin/features/Slot.h"
#include "standin/features/TopUp.h"

namespace standin {
namespace {

/// For a like, an invitation and a rating; the client reads three more and shows them nowhere.
constexpr int TaskRewards[] = {5'000, 2'000, 10'000, 0, 0, 0};
constexpr int ShareReward = 20'000;
constexpr int Experience = 640;
constexpr int NextLevelExperience = 1'000;
constexpr std::size_t StartingFriends = 8;

/// The same device always gets the same guest.
std::string guestNumber(std::string_view deviceId) {
  int number = 0;
  // Taking the remainder at each step keeps the number within four digits and the int far from
  // overflow. For "ab": 97, then 97 * 31 + 98 = 3105.
  for (const unsigned char letter : deviceId) number = (number * 31 + letter) % 10'000;
  return formatDigits(number, 4);
}

// Gives a new account friends and some mail history. It needs at least StartingFriends residents,
// and friends[7] below needs StartingFriends to stay at 8 or more.
void furnish(Account& account, Portal& portal, Time now) {
  using std::chrono::hours;
  for (const auto* resident : std::span(portal.residents()).first(StartingFriends)) {
    account.friends.push_back(resident->nick);
  }
  portal.post(Admin, account.nick, formatTime(now - hours(50)),
              "Chào mừng bạn đến với Velkaro! Hãy ghé mục Chip miễn phí mỗi ngày để nhận quà. Chúc bạn chơi vui vẻ.");
  portal.post(account.friends[0], account.nick, formatTime(now - hours(27)),
              "Ván hôm qua hay quá, bữa nào gỡ lại nhé!");
  // Must stay between the posts: the mails delivered so far become read, while the two that arrive
  // below stay unread and show up in the lobby's count.
  for (auto& mail : account.inbox) mail.isRead = true;
  portal.post(account.nick, account.friends[0], formatTime(now - hours(26)), "Sẵn sàng thôi, hẹn cuối tuần nhé.");
  portal.post(account.friends[7], account.nick, formatTime(now - hours(5)),
              "Cảm ơn bạn đã chỉ mình cách chơi Sâm lốc.");
  portal.post(account.friends[1], account.nick, formatTime(now - hours(1)),
              "Tối nay 8 giờ vào Phòng 2 đánh Phỏm không? Mật khẩu bàn là 1234 nha.");
}

// The client reads these fields by position, so order and widths must not change.
Writer loginReply(const Account& account, const std::string& webRoot) {
  Writer reply;
  reply.flag(true).flag(/*show the top-up mark*/ true).text(webRoot);
  reply.text(account.nick).text(account.displayName).i32(account.level);
  reply.text("example.pelvano").text("Game hay, chơi mượt|Nhiều trò vui|Giao diện đẹp").text("");
  for (const int chips : TaskRewards) reply.i32(chips);
  for (const int chips : StorePackages) reply.i32(chips);
  reply.i32(AdReward).i32(Experience).i32(NextLevelExperience);
  reply.i32(CardBonusFactor).i32(SlotWinRate).i32(SmsBonusFactor);
  for (const auto& symbol : SlotPayTable) {
    for (const int multiplier : symbol) reply.i32(multiplier);
  }
  return reply.i32(ShareReward).text(webRoot + "landing.html?from=share");
}

}  // namespace

Login::Login(Session& session) : session_(session) {
  session.onAnonymous(Command::Hello, [this](Reader& request) {
    request.text();  // the platform
    deviceId_ = request.text();
  });
  session.onAnonymous(Command::Login, std::bind_front(&Login::onLogin, this));
  session.onAnonymous(Command::PlayTrial, std::bind_front(&Login::onPlayTrial, this));
  session.onAnonymous(Command::Reconnect, std::bind_front(&Login::onReconnect, this));
  session.on(Command::LogOut, [this](Reader&) { session_.logOut(); });
}

void Login::onLogin(Reader& request) {
  const auto nick = request.text();
  auto& portal = session_.portal();
  // The invented residents cannot be logged into; any other nick that is not empty is passed to
  // portal.open().
  if (nick.empty() || portal.isResident(nick)) {
    return session_.send(Command::LoginResult, Writer().flag(false).text("Tên đăng nhập hoặc mật khẩu không đúng."));
  }
  admit(portal.open(nick));
}

void Login::onPlayTrial(Reader&) {
  const auto number = guestNumber(deviceId_);
  Account& guest = session_.portal().open("khach" + number);
  // A display name equal to the nick means none has been chosen, so a guest who picked a name
  // keeps it on later visits.
  if (guest.displayName == guest.nick) guest.displayName = "Khách " + number;
  admit(guest);
}

void Login::onReconnect(Reader& request) {
  Account* account = session_.portal().find(request.text());
  // The answer goes out before the login, and an unknown nick gets a false flag and nothing more.
  session_.send(Command::Reconnect, Writer().flag(account != nullptr));
  if (!account) return;
  session_.logIn(*account);
  session_.sendBalance();
}

void Login::admit(Account& account) {
  // The flag is kept in the account, so furnishing happens once per account and not once per
  // session.
  if (!std::exchange(account.hasLoggedIn, true)) furnish(account, session_.portal(), session_.now());
  session_.logIn(account);
  session_.send(Command::LoginResult, loginReply(account, session_.portal().options().webRoot));
  session_.sendBalance();
  session_.send(Command::OwnAvatar, Writer().text(account.nick).i16(account.avatarId).i8(AvatarGroup));
}

}  // namespace standin
