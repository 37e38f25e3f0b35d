/*
 * Sells the avatars numbered from FirstForSale up to AvatarCount. The constructor hooks two
 * commands: the list request is answered with a price for each avatar on sale, and a purchase is
 * checked, paid, recorded in the session's account and confirmed. Both take the price from the
 * same function, so the amount charged matches the one listed.
 */
#include "standin/features/Shop.h"

#include "standin/Wording.h"

namespace standin {
namespace {

constexpr int FirstForSale = 22;
constexpr int Groups = 1;
constexpr int DaysOfUse = 30;

// Integer division puts avatars in pairs of equal price: 22 and 23 cost 20,000, 24 and 25 cost
// 40,000, and 27 gives 1 + 5 / 2 = 3, so 60,000. Expects an id of at least FirstForSale.
Chips price(int avatarId) { return Chips{20'000} * (1 + (avatarId - FirstForSale) / 2); }

}  // namespace

Shop::Shop(Session& session) : session_(session) {
  session.on(Command::AvatarList, this, &Shop::onList);
  session.on(Command::BuyAvatar, this, &Shop::onBuy);
}

void Shop::onList(Reader&) {
  Writer reply;
  reply.i16(Groups).i16(AvatarCount - FirstForSale);
  for (int id = FirstForSale; id < AvatarCount; ++id) {
    reply.i16(id).text("Avatar " + std::to_string(id)).i64(price(id)).i32(DaysOfUse);
  }
  session_.send(Command::AvatarList, reply);
}

void Shop::onBuy(Reader& request) {
  const int id = request.i16();
  const auto refuse = [this](std::string_view reason) {
    session_.send(Command::BuyAvatar, Writer().flag(false).text(reason));
  };
  Account& me = session_.account();
  // Range and ownership are tested before pay is called, so a refusal for either leaves the chips
  // alone.
  if (id < FirstForSale || id >= AvatarCount) return refuse("Avatar này không còn bán.");
  if (me.ownedAvatars.contains(id)) return refuse("Bạn đã có avatar này rồi.");
  if (!me.pay(price(id))) return refuse(NotEnoughChips);

  me.ownedAvatars.insert(id);
  me.avatarId = id;
  session_.send(Command::BuyAvatar, Writer().flag(true).i16(id).i8(AvatarGroup));
  session_.sendBalance();
}

}  // namespace standin
