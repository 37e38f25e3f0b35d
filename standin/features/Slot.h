#pragma once

#include "standin/Session.h"

namespace standin {

/// With the table below, a spin returns about 95 % of its stake.
constexpr int SlotWinRate = 60;
/// The multiplier for each symbol and a run of two to five.
inline constexpr int SlotPayTable[7][4] = {
    {2, 10, 40, 150},  {3, 15, 50, 200},  {4, 20, 75, 300},   {5, 25, 100, 400},
    {6, 30, 140, 500}, {7, 40, 175, 800}, {8, 50, 225, 1000},
};

/// Settles the spins of the slot machine, which the client draws and scores itself.
class Slot : public Feature {
 public:
  explicit Slot(Session& session);

 private:
  void onSpin(Reader& request);

  Session& session_;
};

}  // namespace standin
