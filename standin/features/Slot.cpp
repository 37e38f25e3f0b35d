/*
 * Settles a slot spin whose stake and win both come from the client: it bounds the claimed win,
 * takes the stake, adds the win and echoes both amounts.
 */
#include "standin/features/Slot.h"

#include "standin/Wording.h"

namespace standin {
namespace {

constexpr int BestMultiplier = SlotPayTable[6][3];

}  // namespace

Slot::Slot(Session& session) : session_(session) { session.on(Command::SlotSpin, this, &Slot::onSpin); }

void Slot::onSpin(Reader& request) {
  const Chips stake = request.i64();
  const Chips win = request.i64();
  // Dividing the win, rather than multiplying the stake, cannot overflow. With the top multiplier
  // of 1000 and a stake of 100, a win of 100,000 passes and 101,000 is refused. A negative stake
  // fails here too, since the quotient is at least 0.
  if (win < 0 || win / BestMultiplier > stake) return session_.refuse(Command::SlotSpin, "Lượt quay không hợp lệ.");
  if (!session_.account().pay(stake)) return session_.refuse(Command::SlotSpin, NotEnoughChips);

  session_.account().money += win;
  session_.send(Command::SlotSpin, Writer().i32(StatusAccepted).i64(stake).i64(win));
}

}  // namespace standin
