#pragma once

#include "tests/fuzz/Choices.h"
#include "tests/support/Request.h"

namespace fuzz {

/// Makes up server messages that have the fields of their command, so that they get past the codec and reach the
/// screens: nicks of players at the table, cards that are in play, counts that match their lists.
class Forger {
 public:
  enum class Values {
    Plausible,  ///< What some server could send, though not now.
    Hostile,    ///< Also the ends of each range, wrong counts, and texts that are empty, huge or not Unicode.
  };

  Forger(Choices& choices, Values values) : choices_(choices), values_(values) {}

  Message forge();

 private:
  void write(std::string_view layout);
  void writeField(char field);
  void writeList(char countField, std::string_view row);
  void writeText(const std::string& plausible);
  std::int64_t number(std::int64_t plausible);
  bool strays();
  std::string nick();
  int card();

  Choices& choices_;
  Values values_;
  support::Payload fields_;
};

}  // namespace fuzz
