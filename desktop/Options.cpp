/*
 * Turns the program's arguments into an Options value, or into the text that --help or --version
 * asks for. parseOptions builds one CLI11 parser, and the two add functions tie its options to the
 * fields of a single Options object, whose starting values serve as the defaults. What needs no
 * check goes straight into its field; addresses, sizes and the picture set pass through a callback
 * that stores them or throws. The parser writes through references, so that object must outlive
 * the parse.
 */
#include "desktop/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include <CLI/CLI.hpp>

namespace desktop {
namespace {

// Both bounds count as allowed. The smallest must stay above 0, because parseSize uses 0 as its
// sign of a refused side.
constexpr int SmallestSide = 120;
constexpr int LargestSide = 8192;

// The whole text must be the number: from_chars takes no leading blank or plus sign, and stopping
// short of the end refuses "80a". Empty text and a value too large for an int give nothing as
// well.
std::optional<int> parseNumber(std::string_view text, int lowest, int highest) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stoppedAt, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stoppedAt != end || number < lowest || number > highest) return std::nullopt;
  return number;
}

bool isHostName(std::string_view text) {
  // The letter is unsigned because isalnum is undefined for the negative values that a signed char
  // can hold. Colon and percent sign pass for the sake of IPv6 addresses and their zones.
  const auto fits = [](unsigned char letter) {
    return std::isalnum(letter) || std::string_view(".-_:%").find(static_cast<char>(letter)) != std::string_view::npos;
  };
  return !text.empty() && std::all_of(text.begin(), text.end(), fits);
}

// An IPv6 address has colons of its own, so it stands in brackets: "[::1]:1001".
bool parseAddress(std::string_view text, std::string& host, std::uint16_t& port) {
  const bool bracketed = text.starts_with('[');
  const std::size_t hostEnd = text.find(bracketed ? ']' : ':');
  if (bracketed && hostEnd == std::string_view::npos) return false;
  // For "[::1]:1001" hostEnd is 4, so the host is "::1". With neither bracket nor colon hostEnd is
  // npos and the whole text is the host. A bare "::1" gives an empty host, which is refused.
  host = bracketed ? text.substr(1, hostEnd - 1) : text.substr(0, hostEnd);
  if (!isHostName(host)) return false;

  // Drops the host and its two brackets, which leaves ":1001" in that example. When nothing is
  // left, the port keeps the value it had.
  text.remove_prefix(host.size() + (bracketed ? 2 : 0));
  if (text.empty()) return true;
  const auto number = parseNumber(text.substr(1), 1, std::numeric_limits<std::uint16_t>::max());
  if (!text.starts_with(':') || !number) return false;
  port = *number;
  return true;
}

bool parseSize(std::string_view text, int& width, int& height) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return false;
  // "1280x768" gives 1280 and 768. In "800x480x2" the second part is "480x2", which is no number,
  // so the height becomes 0 and the size is refused.
  width = parseNumber(text.substr(0, cross), SmallestSide, LargestSide).value_or(0);
  height = parseNumber(text.substr(cross + 1), SmallestSide, LargestSide).value_or(0);
  return width > 0 && height > 0;
}

/// Adds an option whose text `parse` takes in, or refuses by returning false.
template <class Parse>
CLI::Option* addParsed(CLI::App& app, const std::string& name, const std::string& help, const std::string& expected,
                       Parse parse) {
  // Captures by value, since the parser keeps this function and calls it during the parse, when
  // the parameters of addParsed are gone.
  const auto take = [=](const std::string& text) {
    if (!parse(text)) throw CLI::ValidationError(name + " needs " + expected + ", not \"" + text + "\"");
  };
  return app.add_option_function<std::string>(name, take, help);
}

void addAddress(CLI::App& app, const std::string& name, const std::string& help, std::string& host,
                std::uint16_t& port) {
  addParsed(app, name, help, "HOST or HOST:PORT", [&](const std::string& text) {
    return parseAddress(text, host, port);
  })->type_name("HOST[:PORT]");
}

void addLauncherOptions(CLI::App& app, Options& options) {
  Settings& settings = options.settings;
  addAddress(app, "--server", "The game server (localhost, port 1001)", settings.serverHost, settings.serverPort);
  addAddress(app, "--payment-host", "The web host of the start-up check (none, port 7982)", settings.paymentHost,
             settings.paymentPort);
  const std::string sizes = "WxH, each from " + std::to_string(SmallestSide) + " to " + std::to_string(LargestSide);
  addParsed(app, "--size", "The window's size in pixels (800x480)", sizes, [&](const std::string& text) {
    return parseSize(text, options.width, options.height);
  })->type_name("WxH");
  const std::string pictureHelp = "The pictures drawn for 800x480, or at twice the size (by the window's size)";
  addParsed(app, "--pictures", pictureHelp, "small or doubled", [&](const std::string& text) {
    static const std::map<std::string, PictureSet, std::less<>> sets{{"small", PictureSet::Small},
                                                                     {"doubled", PictureSet::Doubled}};
    // An unknown name leaves the setting untouched and returns false, which addParsed turns into
    // the error.
    const auto found = sets.find(text);
    if (found != sets.end()) settings.pictures = found->second;
    return found != sets.end();
  })->type_name("small|doubled");
  app.add_option("--data-dir", options.dataFolder, "Where logins and pictures are kept (~/.local/share/pelvano)")
      ->type_name("DIR");
  app.add_option("--assets", options.assetsFolder, "The pictures and sounds (assets beside the program)")
      ->type_name("DIR");
  app.add_option("--device-id", options.deviceId, "The identifier of the play-now account (random, and kept)")
      ->type_name("ID");
}

void addOperatorOptions(CLI::App& app, Settings& settings) {
  // The help text quotes the value that the field holds now, so this has to run before the parse,
  // while that is still the default.
  const auto add = [&](const char* name, const char* type, std::string& value, const std::string& help) {
    app.add_option(name, value, value.empty() ? help : help + " (" + value + ")")->type_name(type)->group("The portal");
  };
  add("--sms-short-code", "NUMBER", settings.smsShortCode, "Where an SMS goes until the server names a number");
  add("--customer-care", "NUMBER", settings.customerCareNumber, "The phone number of customer care");
  add("--social-picture-host", "HOST", settings.socialPictureHost, "The host of social profile pictures");
  add("--fan-page-id", "ID", settings.fanPageId, "The portal's page on the social network");
  add("--sms-picture", "PICTURE", settings.smsChannelPicture, "A top-up tab: web address or asset");
  add("--vinaphone-picture", "PICTURE", settings.vinaphoneChannelPicture, "Likewise");
  add("--mobifone-picture", "PICTURE", settings.mobifoneChannelPicture, "Likewise");
  add("--viettel-picture", "PICTURE", settings.viettelChannelPicture, "Likewise");
}

}  // namespace

std::variant<Options, Information> parseOptions(const std::vector<std::string>& arguments) {
  Options options;
  CLI::App app("Pelvano, the card-game portal, in a window. The left mouse button taps, and Escape goes back.",
               "pelvano");
  app.get_formatter()->column_width(32);
  // An option copies these defaults when it is added, so this comes before the add functions. A
  // repeated option then takes its last value, where it would otherwise be an error.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_version_flag("--version", "Pelvano " PELVANO_VERSION);
  app.set_config("--settings", "", "Reads options from lines such as: size = 1280x768")->type_name("FILE");
  app.get_config_formatter_base()->arrayBounds('\n', '\n');  // no lists, so a value may hold blanks and commas
  app.allow_config_extras(CLI::config_extras_mode::error);
  addLauncherOptions(app, options);
  addOperatorOptions(app, options.settings);

  try {
    // This overload of parse expects the arguments in reverse order, last one first.
    app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::CallForHelp&) {
    return Information{app.help()};
  } catch (const CLI::CallForVersion& version) {
    return Information{std::string(version.what()) + "\n"};
  } catch (const CLI::ConfigError& error) {
    // Other parser errors, such as a refused value, pass through as they are, since they derive
    // from std::runtime_error too.
    throw std::runtime_error(std::string("The settings file has a line that is no option: ") + error.what());
  }
  return options;
}

}  // namespace desktop
