#include <gtest/gtest.h>
#include <httplib.h>

#include "standin/TcpServer.h"
#include "standin/web/HttpServer.h"
#include "standin/web/Pictures.h"

namespace standin {
namespace {

/// A request frame, padded as the client pads it.
Bytes frame(int command, const Writer& fields) {
  // The length counts the padded payload but not the command byte. A login of "tester" has 4 + 2 +
  // 12 = 18 bytes, is filled with zeros up to 32 and makes a frame of 4 + 1 + 32 = 37.
  Bytes payload = fields.bytes();
  payload.resize(std::max<std::size_t>(payload.size(), 32));
  return Writer().i32(std::ssize(payload)).i8(command).raw(payload).bytes();
}

Bytes login(std::string_view nick) { return frame(81, Writer().i32(129).text(nick)); }
Bytes reconnect(std::string_view nick) { return frame(81, Writer().i32(136).text(nick)); }

/// A blocking connection that gives up on a silent server.
class Client {
 public:
  explicit Client(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Without a time limit, a reply that does not come would hang the whole test run.
    const timeval patience{.tv_sec = 8};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~Client() { close(socket_); }

  void write(const Bytes& bytes) const { EXPECT_EQ(send(socket_, bytes.data(), bytes.size(), 0), std::ssize(bytes)); }

  Frame read() const {
    // A frame from the server starts with 13 bytes: 4 for the length, 1 for the command and 8 for
    // the time. The braces of the return evaluate from left to right, which keeps the reads in
    // wire order.
    const Bytes bytes = take(13);
    Reader header(bytes);
    const int length = header.i32();
    return {header.i8(), Time(Duration(header.i64())), take(length)};
  }

  // Zero bytes received means an orderly close. A timeout gives -1 and waiting data gives 1, so
  // both count as still open.
  bool isClosedByServer() const {
    char byte = 0;
    return recv(socket_, &byte, 1, 0) == 0;
  }

 private:
  Bytes take(int count) const {
    Bytes bytes(count);
    // Asks for the full count, since TCP may deliver a frame in pieces.
    EXPECT_EQ(recv(socket_, bytes.data(), count, MSG_WAITALL), count);
    return bytes;
  }

  int socket_;
};

TEST(StandInTcp, CarriesALoginAndClosesAtTheLogOut) {
  // Port 0 lets the system pick a free port, which port() then reports.
  const TcpServer server({.balance = 1234}, 0);
  const Client client(server.port());
  // Both frames go out in one write, so the server has to separate them by their lengths.
  client.write(Writer().raw(frame(125, Writer().text("ANDROID").text("device"))).raw(login("tester")).bytes());

  EXPECT_EQ(client.read().command, 0);
  const Frame balance = client.read();
  EXPECT_EQ(balance.command, 85);
  EXPECT_GT(balance.time, Options().start);
  // 0x04D2 is 1234, the balance given in the options.
  EXPECT_EQ(balance.payload, (Bytes{0, 0, 0, 0, 0, 0, 0x04, 0xD2}));
  EXPECT_EQ(client.read().command, 9);

  client.write(frame(21, Writer().text("tester")));
  EXPECT_TRUE(client.isClosedByServer());
}

TEST(StandInTcp, APortInUseIsReported) {
  const TcpServer game({}, 0);
  EXPECT_THROW(TcpServer({}, game.port()), std::system_error);
  const HttpServer web(Site(), 0);
  EXPECT_THROW(HttpServer(Site(), web.port()), std::runtime_error);
}

TEST(StandInSwitchboard, WaitsForAWholeFrameAndDropsALineWithAnImpossibleOne) {
  Switchboard board;
  const auto line = board.connect();
  for (const std::uint8_t byte : login("tester")) {
    // Checked before each byte is handed over, so nothing may be answered even when just the last
    // byte is lacking.
    EXPECT_TRUE(board.takeOutput(line).empty());
    board.receive(line, Bytes{byte});
  }
  EXPECT_FALSE(board.takeOutput(line).empty());

  board.receive(line, Writer().i32(-1).i8(0).bytes());
  EXPECT_FALSE(board.isOpen(line));
}

TEST(StandInSwitchboard, AReconnectTakesUpTheSessionWhereItWas) {
  // The old line may be known to be lost or may still look open. The outcome must be the same, and
  // in the second case the reconnect itself closes the old line.
  for (const bool isLossNoticed : {true, false}) {
    Switchboard board;
    const auto lost = board.connect();
    board.receive(lost, login("tester"));
    // Takes away the frame that the old line did carry, so it is not among those expected below.
    board.takeOutput(lost);
    if (isLossNoticed) board.disconnect(lost);

    const auto line = board.connect();
    board.receive(line, reconnect("tester"));
    std::vector<int> commands;
    for (int step = 0; step < 4; ++step) {
      board.advance(Session::FrameGap);
      // Each step releases one frame, whose command stands at byte 4, behind the length.
      commands.push_back(board.takeOutput(line).at(4));
    }
    EXPECT_EQ(commands, (std::vector{85, 9, 81, 85}));  // first what the old line had not carried yet
    EXPECT_FALSE(board.isOpen(lost));
  }
}

TEST(StandInSwitchboard, RefusesTheReconnectOfAStranger) {
  Switchboard board;
  const auto line = board.connect();
  board.receive(line, reconnect("stranger"));
  const Bytes reply = board.takeOutput(line);
  // A header of 13 bytes and a payload of 5: the number 136 of the request, then a 0 as the
  // refusal.
  ASSERT_EQ(reply.size(), 18U);
  EXPECT_EQ(Bytes(reply.begin() + 13, reply.end()), (Bytes{0, 0, 0, 136, 0}));
}

TEST(StandInHttp, AnswersTheReviewCheckAndServesPictures) {
  const HttpServer server(Site(0), 0);
  httplib::Client client("127.0.0.1", server.port());

  const auto review = client.Get("/paymentgame/naptien/checkdisplay?platform=ANDROID&gameid=2&version=914");
  const auto banner = client.Get("/banner.png");
  const auto missing = client.Get("/avatar/-1.png");
  // A result is false when the connection itself failed, so this has to hold before the answers
  // are looked into.
  ASSERT_TRUE(review && banner && missing);
  EXPECT_EQ(review->body, R"({"status":0})");
  EXPECT_TRUE(banner->body.starts_with("\x89PNG"));
  EXPECT_EQ(missing->status, 404);
}

TEST(StandInHttp, EveryAvatarAndTreasureIsAPictureOfItsOwn) {
  // A set keeps equal files only once, so two pictures that look alike make the total too small.
  std::set<std::string> files;
  for (int id = 0; id < AvatarCount; ++id) files.insert(avatarPicture(id).toPng());
  for (int id = 0; id < TreasureCount; ++id) files.insert(treasurePicture(id).toPng());
  EXPECT_EQ(std::ssize(files), AvatarCount + TreasureCount);
}

}  // namespace
}  // namespace standin
