#include "standin/Portal.h"

#include <algorithm>

namespace standin {
namespace {

struct Resident {
  const char* nick;
  const char* displayName;
  const char* status;
};

// Men and women alternate, as the avatars do.
constexpr Resident Residents[] = {
    {"minhquan", "Minh Quân", "Chơi vui là chính"},
    {"thuha92", "Thu Hà", "Tối nay ai đánh Phỏm không?"},
    {"baloc", "Ba Lộc", "Thắng không kiêu, bại không nản"},
    {"ngoclan", "Ngọc Lan", "Hôm nay đỏ quá!"},
    {"tuananh", "Tuấn Anh", "Cao thủ Tiến lên"},
    {"maichi", "Mai Chi", "Mới tập chơi, nhẹ tay nhé"},
    {"hoanglong", "Hoàng Long", "Tứ quý chặt heo"},
    {"phuongthao", "Nguyễn Thị Phương Thảo", "Cà phê sáng, ván bài chiều, bạn bè quanh năm"},
    {"ducthang", "Đức Thắng", "Còn thở là còn gỡ"},
    {"kimngan", "Kim Ngân", "Ù tròn mới chịu"},
    {"chutu", "Chú Tư", "Miền Tây xin chào"},
    {"baotram", "Bảo Trâm", "Kết bạn bốn phương"},
    {"vietdung", "Việt Dũng", "Đang bận, nhắn tin nhé"},
    {"hongnhung", "Hồng Nhung", "Hà Nội mùa thu"},
    {"quochuy", "Quốc Huy", "Tố là theo"},
    {"mylinh", "Mỹ Linh", "Cười lên cho may mắn"},
    {"thanhson", "Thanh Sơn", "Báo Sâm!"},
    {"dieuanh", "Diệu Anh", "Cuối tuần mới rảnh"},
    {"giabao", "Gia Bảo", "Ba cây mười điểm"},
    {"camtu", "Cẩm Tú", "Chúc cả nhà vui vẻ"},
};

void inventRecords(Account& account, Random& random) {
  // The bounds grow with the level: at level 7, wins and losses go up to 84, draws to 8 and quits
  // to 4.
  const int most = 12 * account.level;
  for (const auto& named : Games) {
    account.records[named.game] = {random.between(1, most), random.between(1, most), random.between(0, most / 10),
                                   random.between(0, most / 20)};
  }
}

}  // namespace

// The seed is read from options_, because the parameter has been moved from by then.
Portal::Portal(Options options) : options_(std::move(options)), random_(options_.seed) {
  for (const auto& resident : Residents) {
    // Numbers follow the list from 0 to 19, so odd positions are women. The second owned avatar is
    // 14 further on, which keeps the parity: number 3 also owns 17.
    const int avatarId = static_cast<int>(residents_.size());
    Account& account = accounts_[resident.nick] = {
        .nick = resident.nick,
        .displayName = resident.displayName,
        .money = Chips{random_.between(2'000, 90'000)} * 1'000,
        .level = random_.between(4, 48),
        .avatarId = avatarId,
        .isFemale = avatarId % 2 == 1,
        .isOnline = random_.chance(70),
        .status = resident.status,
        .ownedAvatars = {avatarId, (avatarId + 14) % AvatarCount},
    };
    inventRecords(account, random_);
    // Points into accounts_, so existing accounts must stay in place when open() adds others.
    residents_.push_back(&account);
  }
}

Account* Portal::find(const std::string& nick) {
  const auto found = accounts_.find(nick);
  return found == accounts_.end() ? nullptr : &found->second;
}

bool Portal::isResident(const std::string& nick) const {
  return std::ranges::find(residents_, nick, &Account::nick) != residents_.end();
}

void Portal::post(const std::string& sender, const std::string& recipient, const std::string& date,
                  const std::string& text) {
  // Each side gets its own copy with its own id, newest first, and the sender's counts as read. An
  // unknown nick on one side does not stop the other copy.
  if (auto* from = find(sender))
    from->sentMail.insert(from->sentMail.begin(), {++lastMailId_, recipient, date, text, true});
  if (auto* to = find(recipient)) to->inbox.insert(to->inbox.begin(), {++lastMailId_, sender, date, text});
}

Account& Portal::open(const std::string& nick) {
  // A known nick, a resident's included, keeps its account and money; options_.balance applies
  // only to a new one.
  if (auto* known = find(nick)) return *known;

  Account& account = accounts_[nick] = {
      .nick = nick,
      .displayName = nick,
      .money = options_.balance,
      .level = 7,
      .avatarId = 20,
      .status = "Rất vui được làm quen",
      .birthday = "01/01/1995",
      .ownedAvatars = {18, 19, 20, 21},
  };
  inventRecords(account, random_);
  return account;
}

}  // namespace standin
