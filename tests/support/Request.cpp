/*
 * Translates between the client's messages and the kind and fields that tests compare. A
 * sub-command travels as the first four bytes of an extended message's payload, so building a
 * message puts it there and reading a request takes it off again.
 */
#include "tests/support/Request.h"

#include <iomanip>

namespace support {

Message messageOf(Kind kind, const Payload& fields) {
  Payload payload;
  if (kind.subCommand) payload.i32(static_cast<int>(*kind.subCommand));
  return Message(kind.command, payload.raw(fields.bytes()).bytes());
}

Request::Request(const Message& message) : kind(message.getCommand()), payload(message.getBuffer().getData()) {
  // Other commands keep their whole payload; for an extended one, 10 bytes leave a sub-command and
  // 6 bytes of fields.
  if (kind.command != Command::Extended) return;
  standin::Reader reader(payload);
  kind = SubCommand{reader.i32()};
  payload = reader.raw(reader.remaining());
}

void PrintTo(const Kind& kind, std::ostream* out) {
  *out << "command " << static_cast<int>(kind.command);
  if (kind.subCommand) *out << '/' << static_cast<int>(*kind.subCommand);
}

void PrintTo(const Request& request, std::ostream* out) {
  PrintTo(request.kind, out);
  *out << " [" << std::hex << std::setfill('0');
  // Taken as int, a byte prints as a number; the width lasts for one output, so it is set again
  // for each.
  for (const int byte : request.payload) *out << ' ' << std::setw(2) << byte;
  *out << std::dec << " ]";
}

testing::Matcher<const Request&> IsRequest(Kind kind) { return testing::Field("kind", &Request::kind, kind); }

testing::Matcher<const Request&> IsRequest(Kind kind, const Payload& fields) {
  return testing::Eq(Request(kind, fields.bytes()));
}

}  // namespace support
