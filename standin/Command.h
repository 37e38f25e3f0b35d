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
  ExitRoom = 17,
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
  Start = 15,
  PlayerJoined = 19,
  Chat = 24,
  Ready = 25,
  Invite = 34,
  InviteRefused = 35,
  Remark = 39,
  Kick = 41,
  SetTablePassword = 66,
  Buzz = 71,
  SetTableBet = 105,
  WaitingPlayers = 114,
  RefuseAllInvites = SubCommand + 131,
  PlayNow = SubCommand + 147,
  Solo = SubCommand + 149,
  InvitableFriends = SubCommand + 154,
  Emoticon = SubCommand + 169,
  Watch = SubCommand + 190,

  // Card games
  Throw = 4,
  Draw = 5,
  Eat = 6,
  LayDown = 7,
  Turn = 22,
  NoMeld = 28,
  FullHand = 30,
  SendCards = 31,
  FinalHand = 32,
  Result = 33,
  Pass = 48,
  ShowAllCards = 49,
  Bet = 59,
  Follow = 60,
  Raise = 61,
  DeclareSam = 87,
  Stake = 96,
  RaiseLieng = 119,
  FaceDownHand = 121,
  ShowCard = 122,
  ArrangeHand = SubCommand - 5,
  SamAnswer = SubCommand + 135,
  EatOffer = SubCommand + 164,
  EatPayment = SubCommand + 165,
  MeldSuggestion = SubCommand + 166,
  LayDownChosen = SubCommand + 167,
  CheckMelds = SubCommand + 168,
};

}  // namespace standin
