#pragma once

#include "lobby/MainLayer.h"
#include "tests/support/ClientTest.h"

/// A lobby as the login leaves it, against a scripted server.
class LobbyTest : public ClientTest {
 protected:
  /// Longer than the burst over a tapped game.
  static constexpr float SelectionSeconds = 1;
  static constexpr Point LeaderboardPlace{624, 445};

  void showReducedLobby() {
    if (controller().ownNick().empty()) logIn();
    const auto lobby = make<MainLayer>();
    controller().notifyEnabled = true;
    controller().mainScreen = lobby;
    show(lobby);
    EXPECT_THAT(server.takeRequests(),
                testing::ElementsAre(IsRequest(Command::ExchangeRates), IsRequest(Command::SmsList)));
  }

  void showFullLobby() {
    showReducedLobby();
    sendRates();
  }

  void sendRates() { server.sends(Command::ExchangeRates, Payload().i8(2).text("10.000").text("20.000 chip")); }
  void scrollGames(float distance) { player.drag({400 + distance / 2, 260}, {400 - distance / 2, 260}); }
};
