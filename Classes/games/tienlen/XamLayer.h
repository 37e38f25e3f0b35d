#pragma once

#include "games/tienlen/TienLenTable.h"

/// The table of Sâm lốc: ten cards, and between the deal and the first turn each player declares Sâm or declines.
class XamLayer final : public TienLenTable {
 public:
  explicit XamLayer(const TableSetup& setup);

  void startTableOkNew(Message& message) override;
  void startTableOkView(Message& message) override;
  void onBaoXamNew(Message& message) override;
  void onHuyBao(const std::string& nick) override;
  void setTurn(Message& message) override;
  void onFinishGame(Message& message) override;

 private:
  CardBytes displayOrder(CardBytes thrown) const override;
  void resetAllUser() override;

  void openDeclaration();
  void clearBadges() const;
  void onBtBaoXam();
  void onProcessBaoXam();
  void onBtHuyBao();
  bool answer(bool declares);

  Handle<CircleButton> btBaoXam_;
  Handle<CircleButton> btHuyBao_;
  /// The player has answered, or the last game has ended; only the server's call lets him answer again.
  bool baoXamDone_ = false;
};
