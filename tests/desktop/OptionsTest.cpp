/*
 * Checks how command-line arguments and a settings file become Options. parse() returns the
 * options of a good command line, while a bad argument or file throws a runtime_error whose text
 * names the culprit. Addresses are followed into the settings built from them, so that default
 * ports and IPv6 brackets are covered too.
 */
#include <gmock/gmock.h>

#include "desktop/Options.h"
#include "engine/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace desktop {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// parseOptions returns a variant, and std::get throws if it holds something other than Options.
Options parse(const std::vector<std::string>& arguments) { return std::get<Options>(parseOptions(arguments)); }

TEST(Options, AnAddressHasAHostAndPerhapsAPort) {
  // Without a port, 7982 is added. The brackets of an IPv6 address set its own colons apart from
  // the one before the port.
  const std::pair<std::string, std::string> cases[] = {
      {"pay.example.com", "http://pay.example.com:7982"},
      {"127.0.0.1:65535", "http://127.0.0.1:65535"},
      {"[::1]", "http://[::1]:7982"},
      {"[::1]:80", "http://[::1]:80"},
  };
  for (const auto& [text, origin] : cases) EXPECT_EQ(parse({"--payment-host", text}).settings.paymentOrigin(), origin);
  EXPECT_EQ(parse({}).settings.paymentOrigin(), "");
  EXPECT_EQ(parse({}).settings.pictures, std::nullopt) << "the window's size chooses";
  EXPECT_EQ(parse({"--server", "play.example.com"}).settings.serverPort, 1001);
}

TEST(Options, ABadOneIsNamedInOneLine) {
  // The ports 0 and 65536 lie just outside 1 to 65535, 99999999999 does not fit in 32 bits, and
  // the lone --server lacks its value.
  const std::vector<std::string> cases[] = {
      {"--server", ""},
      {"--server", "host:"},
      {"--server", "host:0"},
      {"--server", "host:65536"},
      {"--server", ":1001"},
      {"--server", "http://host"},
      {"--server", "[::1"},
      {"--server", "[::1]x80"},
      {"--server"},
      {"--size", "800"},
      {"--size", "800x0"},
      {"--size", "800x480x2"},
      {"--size", "99999999999x480"},
      {"--pictures", "large"},
      {"--colour"},
  };
  for (const auto& arguments : cases) {
    EXPECT_THAT([&] { parseOptions(arguments); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(arguments[0]), Not(HasSubstr("\n")))))
        << arguments.back();
  }
}

TEST(Options, TheCommandLineWinsOverTheSettingsFile) {
  const TemporaryFolder folder;
  // Values may hold spaces, and the last one holds an equals sign, so a line has to be split at
  // its first one alone.
  engine::files::write(folder / "settings",
                       "# The portal\n"
                       "server = play.example.com:2000\n"
                       "payment-host = [::1]:80\n"
                       "size = 1280x768\n"
                       "pictures = small\n"
                       "customer-care = 0901 234 567\n"
                       "data-dir = /my games/pelvano\n"
                       "sms-picture = https://example.com/sms.png?size=1,2\n");

  const Options options =
      parse({"--size", "640x400", "--settings", folder / "settings", "--size", "1920x1080", "--pictures", "doubled"});

  // The later of the two command-line sizes wins, and 1280x768 from the file gives way to it.
  EXPECT_EQ(options.width, 1920);
  EXPECT_EQ(options.height, 1080);
  EXPECT_EQ(options.settings.pictures, PictureSet::Doubled);
  EXPECT_EQ(options.dataFolder, "/my games/pelvano");
  EXPECT_EQ(options.settings.serverHost, "play.example.com");
  EXPECT_EQ(options.settings.serverPort, 2000);
  EXPECT_EQ(options.settings.paymentOrigin(), "http://[::1]:80");
  EXPECT_EQ(options.settings.customerCareNumber, "0901 234 567");
  EXPECT_EQ(options.settings.smsChannelPicture, "https://example.com/sms.png?size=1,2");
}

TEST(Options, ASettingsFileThatIsMissingOrMisspeltIsRefused) {
  const TemporaryFolder folder;
  // Runs anew for each check, first with no file and then with the misspelt one.
  const auto read = [&] { parse({"--settings", folder / "my.conf"}); };
  EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr("my.conf")));

  engine::files::write(folder / "my.conf", "sever = play.example.com\n");
  EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr("sever")));
}

}  // namespace
}  // namespace desktop
