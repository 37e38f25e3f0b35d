#include "controller/ReviewGate.h"

#include <optional>

#include <rapidjson/document.h>

#include "Base/Keyboard.h"
#include "Base/NumberUtil.h"
#include "controller/Settings.h"
#include "controller/Splash.h"
#include "controller/review/SlotMachineStart.h"
#include "engine/Store.h"
#include "network/DataLoader.h"
#include "network/wire/SendData.h"

namespace ReviewGate {
namespace {

/// True until the host has once said that the review is over.
constexpr std::string_view CheckKey = "x_check_review1";
constexpr int PortalId = 2;
constexpr std::int64_t ReviewStartSeconds = 1489163070;
constexpr int ReviewHours = 3;

void showScreen(bool review, Node* scene) {
  if (review) {
    input::Keyboard::createKeyboard(scene);
    scene->add(make<SlotMachineStart>());
  } else {
    scene->add(make<Splash>());
  }
}

/// The whole hours since the review began.
int getDateReview() {
  const std::chrono::milliseconds now(Util::systemCurrentMilisecond());
  const auto elapsed = duration_cast<std::chrono::seconds>(now) - std::chrono::seconds(ReviewStartSeconds);
  return static_cast<int>(duration_cast<std::chrono::hours>(elapsed).count());
}

void followTimeRule(Node* scene) { showScreen(getDateReview() < ReviewHours, scene); }

std::optional<std::int64_t> statusOf(const char* answer) {
  rapidjson::Document json;
  json.Parse<rapidjson::kParseIterativeFlag>(answer);
  if (json.HasParseError() || !json.IsObject()) return std::nullopt;
  if (!json.HasMember("status") || !json["status"].IsInt64()) return std::nullopt;
  return json["status"].GetInt64();
}

void onReceiverData(Node* scene, const char* answer) {
  const auto status = statusOf(answer);
  if (!status) return followTimeRule(scene);
  const bool review = *status == 0;
  showScreen(review, scene);
  if (!review) engine::store::setBool(CheckKey, false);
}

void checkReview(Node* scene) {
  const auto origin = settings().paymentOrigin();
  if (origin.empty()) return followTimeRule(scene);
  const auto address = origin + "/paymentgame/naptien/checkdisplay?platform=" + std::string(SendData::Platform) +
                       "&gameid=" + std::to_string(PortalId) + "&version=" + std::to_string(SendData::ClientVersion);
  DataLoader::loadData(address, nullptr, handler(scene, followTimeRule), handler(scene, onReceiverData));
}

}  // namespace

void processStartAndroid(Node* scene) {
  if (engine::store::getBool(CheckKey, true)) {
    checkReview(scene);
  } else {
    showScreen(false, scene);
  }
}

}  // namespace ReviewGate
