/*
 * Shows and edits the player's profile, shows other players' details and belongings, and switches
 * avatars. The two profile views share the helpers for statistics and avatars, but only the
 * player's own view carries birthday and phone. Replies are read by position, with each list
 * preceded by its count. Changes go straight into the account, so other features see them on their
 * next request.
 */
#include "standin/features/Profiles.h"

#include "standin/Wording.h"
#include "standin/web/Pictures.h"

namespace standin {
namespace {

constexpr std::string_view Female = "Nữ";
constexpr std::string_view Male = "Nam";
constexpr int ItemUsed = 1;
constexpr int ItemRefused = 3;
constexpr int AssetsPerPlayer = 3;
/// The profile hides the last two records of the statistics.
constexpr std::string_view HiddenRecords[] = {"Bóng đá", "Xổ số"};

std::string_view gender(const Account& account) { return account.isFemale ? Female : Male; }

void writeRecord(Writer& reply, std::string_view name, const Record& record) {
  reply.text(name).i32(record.wins).i32(record.losses).i32(record.draws).i32(record.quits);
}

void writeStatistics(Writer& reply, const Account& account) {
  // The count has to cover both loops below. Hidden records are sent as zeros because the client
  // expects them at the end.
  reply.i8(std::ssize(Games) + std::ssize(HiddenRecords));
  // at() throws if a game is absent, so each account needs a record for every entry of Games.
  for (const auto& [game, name] : Games) writeRecord(reply, name, account.records.at(game));
  for (const auto name : HiddenRecords) writeRecord(reply, name, {});
}

/// The client cuts the time of day off the text.
void writeItem(Writer& reply, int id, Time now) {
  // The id also sets the expiry date, so items differ: id 4 seen on 1 March lasts 34 days, until 4
  // April.
  reply.i16(id).i8(AvatarGroup).text("Đến " + formatDay(localDay(now) + std::chrono::days(30 + id)) + " 23:59:59");
}

}  // namespace

Profiles::Profiles(Session& session) : session_(session) {
  session.on(Command::Profile, this, &Profiles::onProfile);
  session.on(Command::PlayerDetail, this, &Profiles::onPlayerDetail);
  session.on(Command::OwnedAssets, this, &Profiles::onOwnedAssets);
  session.on(Command::UpdateProfile, this, &Profiles::onUpdateProfile);
  session.on(Command::UseItem, this, &Profiles::onUseItem);
  session.on(Command::ChangePassword, this, &Profiles::onChangePassword);
}

void Profiles::onProfile(Reader&) {
  const Account& me = session_.account();
  Writer reply;
  reply.text(me.nick).i64(me.money).text(me.displayName).text(gender(me)).text(me.birthday).text("");
  reply.text(me.status).text("").text("").text(me.phone).i16(me.avatarId).i8(AvatarGroup).i32(me.level);
  writeStatistics(reply, me);
  writeAvatars(reply, me);
  session_.send(Command::Profile, reply);
}

void Profiles::onPlayerDetail(Reader& request) {
  const Account* player = session_.portal().find(request.text());
  // An unknown player gets a message here, while onOwnedAssets() stays silent.
  if (!player) return session_.tell(NoSuchPlayer);
  Writer reply;
  reply.text(player->nick).text(player->displayName).i64(player->money).i16(player->avatarId).i8(AvatarGroup);
  reply.i32(player->level).text(gender(*player)).text(player->status);
  writeStatistics(reply, *player);
  writeAvatars(reply, *player);
  session_.send(Command::PlayerDetail, reply.i32(NotSocial));
}

void Profiles::onOwnedAssets(Reader& request) {
  const Account* owner = session_.portal().find(request.text());
  if (!owner) return;
  Writer reply;
  reply.text(owner->nick).i8(AssetsPerPlayer);
  // Picks consecutive treasure ids starting from the owner's level and wraps at TreasureCount, so
  // the same level always shows the same treasures.
  for (int i = 0; i < AssetsPerPlayer; ++i) writeItem(reply, (owner->level + i) % TreasureCount, session_.now());
  session_.send(Command::OwnedAssets, reply);
}

void Profiles::onUpdateProfile(Reader& request) {
  // The enumerators follow the wire order and index the array below. Country and Code are read
  // only to reach the fields after them.
  enum Field { Name, Gender, Birthday, Country, Code, Phone, StatusLine, FieldCount };
  // A request with too few fields is dropped without a reply, before the account is touched; extra
  // fields are left unread.
  if (request.i16() < FieldCount) return;
  std::array<std::string, FieldCount> fields;
  for (auto& field : fields) field = request.text();

  Account& me = session_.account();
  // An empty name falls back to the nick, which for a guest makes onPlayTrial() assign the guest
  // name again at the next login.
  me.displayName = fields[Name].empty() ? me.nick : fields[Name];
  // Any text other than the exact word for female counts as male.
  me.isFemale = fields[Gender] == Female;
  me.birthday = fields[Birthday];
  me.phone = fields[Phone];
  me.status = fields[StatusLine];
  session_.send(Command::UpdateProfile, Writer().text("Cập nhật thông tin thành công."));
}

void Profiles::onUseItem(Reader& request) {
  request.i8();  // always "use"
  const int id = request.i16();
  Account& me = session_.account();
  // Keeps avatarId among the owned avatars when it is changed here.
  if (!me.ownedAvatars.contains(id)) {
    return session_.send(Command::UseItem, Writer().i8(ItemRefused).text("Bạn chưa có avatar này."));
  }
  me.avatarId = id;
  session_.send(Command::UseItem, Writer().i8(ItemUsed));
}

void Profiles::onChangePassword(Reader& request) {
  request.text();  // the old password
  const auto chosen = request.text();
  // The first entry must already be stored when the repeat is read, because each text() call moves
  // the reader on.
  session_.tell(chosen == request.text() ? "Đổi mật khẩu thành công." : "Mật khẩu mới không khớp nhau.");
}

void Profiles::writeAvatars(Writer& reply, const Account& account) const {
  // The count is one byte, so an account may own at most 127 avatars.
  reply.i8(std::ssize(account.ownedAvatars));
  for (const int id : account.ownedAvatars) writeItem(reply, id, session_.now());
}

}  // namespace standin
