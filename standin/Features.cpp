/*
 * Fills a session by calling its add template once for each feature type, from Login to
 * Invitations. The set is fixed at compile time: a further feature needs its header among these
 * includes and its own add call in addFeatures(), and a session that skips this function gets none
 * of them from here.
 */
#include "standin/Session.h"
#include "standin/features/Football.h"
#include "standin/features/FreeChips.h"
#include "standin/features/Friends.h"
#include "standin/features/Leaderboards.h"
#include "standin/features/Lobby.h"
#include "standin/features/Login.h"
#include "standin/features/Lottery.h"
#include "standin/features/MailBox.h"
#include "standin/features/Profiles.h"
#include "standin/features/Rooms.h"
#include "standin/features/Shop.h"
#include "standin/features/Slot.h"
#include "standin/features/TopUp.h"
#include "standin/tables/Invitations.h"
#include "standin/tables/TableTalk.h"
#include "standin/tables/Tables.h"

namespace standin {

void addFeatures(Session& session) {
  session.add<Login>();
  session.add<Lobby>();
  session.add<Profiles>();
  session.add<Friends>();
  session.add<MailBox>();
  session.add<Leaderboards>();
  session.add<Shop>();
  session.add<TopUp>();
  session.add<FreeChips>();
  session.add<Slot>();
  session.add<Football>();
  session.add<Lottery>();
  session.add<Rooms>();
  session.add<Tables>();
  session.add<TableTalk>();
  session.add<Invitations>();
}

}  // namespace standin
