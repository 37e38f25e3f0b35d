#pragma once

#include <optional>
#include <ostream>

#include <gmock/gmock.h>

#include "network/wire/Message.h"
#include "standin/Codec.h"

namespace support {

/// Builds a payload with the stand-in's codec, not the client's: `Payload().i8(1).text("an").i64(5000).flag(true)`.
using Payload = standin::Writer;

/// A command or a sub-command, either of which converts to it.
struct Kind {
  Kind(Command command) : command(command) {}                            // NOLINT(google-explicit-constructor)
  Kind(SubCommand sub) : command(Command::Extended), subCommand(sub) {}  // NOLINT(google-explicit-constructor)
  bool operator==(const Kind&) const = default;

  Command command;
  std::optional<SubCommand> subCommand;
};

/// A message as a server sends it.
Message messageOf(Kind kind, const Payload& fields = {});

/// What the client has sent.
struct Request {
  explicit Request(const Message& message);
  Request(Kind kind, Bytes payload) : kind(kind), payload(std::move(payload)) {}
  bool operator==(const Request&) const = default;

  /// Reads the fields: `auto fields = request.fields(); fields.text(); fields.i16();`.
  standin::Reader fields() const& { return standin::Reader(payload); }
  standin::Reader fields() && = delete;

  Kind kind;
  Bytes payload;  ///< After the sub-command, if there is one.
};

void PrintTo(const Kind& kind, std::ostream* out);
void PrintTo(const Request& request, std::ostream* out);

/// Matches a request of that kind, whatever it carries.
testing::Matcher<const Request&> IsRequest(Kind kind);
/// Matches a request that carries exactly these fields.
testing::Matcher<const Request&> IsRequest(Kind kind, const Payload& fields);

}  // namespace support
