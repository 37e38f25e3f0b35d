#pragma once

/// How a game ended for one player. The server may send any other value, which shows nothing.
enum class ResultCode { None = -1, Mom, Nhat, Nhi, Ba, Bet, U, AnTrang, ChetCong, Sam, Thang };

constexpr bool isWinning(ResultCode code) {
  using enum ResultCode;
  return code == Nhat || code == U || code == AnTrang || code == Sam || code == Thang;
}

/// What a badge on a seat announces, by the number of the message that reports it. The server's meanings of the last
/// five are not known, so they go by their pictures.
enum class SeatEvent {
  BaoSam = 87,
  HuyBao = 135,
  Starburst = 155,
  Lightning = 156,
  Flame = 157,
  Crown = 158,
  Exclamation = 162,
};
