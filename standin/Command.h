#pragma once

namespace standin {

/// Added to a sub-command of command 81, so that commands and sub-commands fit one enumeration.
constexpr int SubCommand = 1000;

/// The status with which the free-chip and side-game replies begin.
constexpr int StatusAccepted = 1;
constexpr int StatusRefused = -1;

/// What a message is about. A request and its reply mostly share a number.
enum class Command {
  // Session
  Ping = -99,
  LoginResult = 0,
  LogOut = 21,
  Family = 81,
  Hello = 125,
  Login = SubCommand + 129,
  Reconnect = SubCommand + 136,
  PlayTrial = SubCommand + 146,

  // Lobby
  RoomList = 1,
  JoinRoom = 2,
  OwnAvatar = 9,
  RoomCounters = 43,
  RefreshTables = 44,
  ChooseGame = 57,
  Notice = 69,
  Balance = 85,
  ServerText = 101,
  MenuBadge = SubCommand + 153,
  News = SubCommand + 159,
  Banner = SubCommand + 179,

  // Friends, mail and profile
  Profile = 12,
  EditFriend = 13,
  TopOfGame = 14,
  FriendLine = 24,
  TopRich = 37,
  FriendList = 42,
  UpdateProfile = 45,
  Inbox = 51,
  SendMail = 52,
  DeleteMail = 53,
  ReadMail = 54,
  UnreadMail = 55,
  UseItem = 63,
  ChangePassword = 70,
  TopLevel = 88,
  Transfer = 102,
  PlayerDetail = 104,
  OwnedAssets = SubCommand + 130,
  SentMail = SubCommand + 148,

  // Shop, top-up and free chips
  AvatarList = 10,
  BuyAvatar = 11,
  ExchangeRates = 86,
  SmsList = 107,
  ScratchCard = 108,
  BeginPurchase = SubCommand + 144,
  FinishPurchase = SubCommand + 145,
  SmsKeywords = SubCommand + 172,
  AdWatched = SubCommand + 174,
  TaskList = SubCommand + 177,
  ClaimTask = SubCommand + 178,
  JoinNumbersEvent = SubCommand + 188,
  NumbersEvent = SubCommand + 189,
  ValidatePurchase = SubCommand + 192,

  // Side games
  SlotSpin = SubCommand + 181,
  MatchList = SubCommand + 182,
  MatchStakes = SubCommand + 183,
  FootballBet = SubCommand + 184,
  FootballHistory = SubCommand + 185,
  LotteryResult = SubCommand + 186,
  LotteryBet = SubCommand + 187,
  LotteryHistory = SubCommand + 191,

  // Card tables
  JoinTable = 3,
  ExitTable = 16,
  PlayNow = SubCommand + 147,
};

}  // namespace standin
