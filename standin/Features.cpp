#include "standin/Session.h"
#include "standin/features/Rooms.h"

namespace standin {

void addFeatures(Session& session) { session.add<Rooms>(); }

}  // namespace standin
