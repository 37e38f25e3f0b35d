#pragma once

/// What a lottery number is matched against, by its code on the wire: the special prize, or every prize of the draw.
enum class LotteryBetKind { Special = 0, Loto = 1 };

constexpr const char* nameOf(LotteryBetKind kind) { return kind == LotteryBetKind::Special ? "Đặc biệt" : "Lô tô"; }
