#pragma once

#include <cstdint>

/// The command byte of a frame. A request and its reply share one number. A received frame may hold any other value.
enum class Command : std::int8_t {
  // Session
  Ping = -99,
  Provider = -1,
  Login = 0,
  LogOut = 21,
  UpdateVersion = 27,
  Register = 38,
  Activate = 64,
  Extended = 81,  ///< The payload begins with a SubCommand.
  UpdateVersionAlias = 110,
  GetPassword = 111,
  Hello = 125,

  // Notices
  InfoGM = 23,
  ReadNotice = 69,
  Popup = 77,
  ServerMessage = 101,

  // Lobby, rooms and table lists
  ListRoom = 1,
  JoinRoom = 2,
  UpdateAllTables = 8,
  ExitRoom = 17,
  UpdateOneTable = 18,
  ListUsersInRoom = 26,
  UpdateWaiting = 43,
  UpdateRoom = 44,
  GameId = 57,
  LeaveGame = 78,
  RoomChat = -128,  ///< 128 to a server that counts in unsigned bytes.

  // Every table
  JoinTable = 3,
  StartGame = 15,
  ExitTable = 16,
  UserJoinTable = 19,
  SetTurn = 22,
  TableChat = 24,
  Ready = 25,
  AllCardsAtFinish = 32,
  FinishGame = 33,
  Invite = 34,
  RefuseInvite = 35,
  ViewFail = 40,
  Kick = 41,
  SkipTurn = 48,
  RankUser = 58,
  SetTablePassword = 66,
  SetNewMaster = 67,
  Buzz = 71,
  SetTableMoney = 105,
  UpdateMoney = 109,
  ListInviteWaitRoom = 114,
  RemoveCards = 120,
  AllCards = 121,

  // Tiến lên, Sâm and Phỏm
  FireCard = 4,
  DrawCard = 5,  ///< Also the next card of Xì tố.
  EatCard = 6,
  DropPhom = 7,
  InfoMom = 28,
  BalanceCard = 29,
  InfoU = 30,
  AttachCard = 31,
  EatCardMessage = 39,
  ArrayPhom = 62,
  BaoXam = 87,

  // Ba Cây, Bài Cào, Liêng and Xì tố
  PlayerFinish = 49,
  Bet = 59,
  Follow = 60,
  Raise = 61,
  StartBetting = 73,
  Stake = 96,
  BetLieng = 117,
  FollowLieng = 118,
  RaiseLieng = 119,
  OpenCard = 122,

  // Profile, friends, mail and leaderboards
  OwnAvatar = 9,
  Profile = 12,
  Friend = 13,
  TopPlayers = 14,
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
  SendGift = 72,
  OwnMoney = 85,
  TopLevel = 88,
  TransferMoney = 102,
  UserDetail = 104,
  PrivateChat = 106,
  AddNickChat = 113,

  // Shop and top-up
  ListAvatar = 10,
  BuyAvatar = 11,
  ExchangeRates = 86,
  SmsList = 107,
  ChargeCard = 108,

  // The server's own lottery, which this client has no screen for
  LotteryList = 82,
  BuyLoto = 83,
  LotoStartTime = 84,

  // Sent by the server and ignored
  Ignored36 = 36,
  Ignored46 = 46,
  Ignored68 = 68,
  Ignored103 = 103,
  Ignored115 = 115,
  Ignored116 = 116,
};

/// The first field of a Command::Extended payload, in both directions.
enum class SubCommand : std::int32_t {
  // Session
  Login = 129,
  InformActive = 134,
  Reconnect = 136,
  DisconnectByServer = 138,
  ServerTime = 139,
  PlayTrial = 146,

  // Lobby and notices
  RoomChat = 128,
  PlayNow = 147,
  NoticeInvite = 152,
  AlertButton = 153,
  News = 159,
  Lucky = 160,
  Notifications = 170,
  TabDialog = 176,
  Banner = 179,

  // Tables
  CheckPhom = -6,
  ArrangeCards = -5,
  RejectInvites = 131,
  HuyBao = 135,
  Solo = 149,
  ListInviteFriends = 154,
  ExtraGamePlay155 = 155,
  ExtraGamePlay156 = 156,
  ExtraGamePlay157 = 157,
  ExtraGamePlay158 = 158,
  ExtraGamePlay162 = 162,
  CheckEatPhom = 164,
  ExtraEatMoney = 165,
  ExtraHaPhom = 166,
  HaPhomTay = 167,
  CheckPhomTay = 168,
  Emotion = 169,
  StartAsViewer = 190,

  // Profile and mail
  Funds = 130,
  SentMail = 148,

  // Top-up and free chips
  OtherGame = 143,
  TransactionId = 144,
  UpdatePayment = 145,
  NoticeCharge = 151,
  RateOffer = 171,
  SmsSyntax = 172,
  ListOtherGames = 173,
  ViewAd = 174,
  LikeFanpage = 175,
  ListFreeCoin = 177,
  ClaimFreeCoin = 178,
  JoinBestEvent = 188,
  BestEventInfo = 189,
  ValidatePurchase = 192,

  // Side games
  SlotMachine = 181,
  ListMatches = 182,
  MatchStakes = 183,
  BetFootball = 184,
  FootballHistory = 185,
  LotteryResults = 186,
  BetLottery = 187,
  LotteryHistory = 191,
};
