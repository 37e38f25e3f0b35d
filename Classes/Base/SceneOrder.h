#pragma once

/// Tags by which one part of the client finds another's node. They mark children of the controller unless said.
namespace tag {
inline constexpr int Loading = 100;
/// A child of the controller with one of the next five makes the tick disable the screen under it.
inline constexpr int OkDialog = 200;
inline constexpr int Popup = 2222;
inline constexpr int EmotionList = 2223;
inline constexpr int Question = 5000;
inline constexpr int Disconnect = 12345;

inline constexpr int TableList = 900;
inline constexpr int Lobby = 10002;
inline constexpr int Table = 13679;
inline constexpr int LuckyDraw = 98765;
inline constexpr int Toast = 8785768;
/// The dimming cover, of the controller or of a screen.
inline constexpr int Cover = 5555;

// Children of a screen.
inline constexpr int DropDown = 7777;
inline constexpr int EmotionMenu = 7778;
inline constexpr int ChargeAlert = 11389;
}  // namespace tag

/// What lies over what. Screens lie at 0.
namespace z {
inline constexpr int Cover = 2000;
inline constexpr int Popup = 2050;
inline constexpr int ScreenDialog = 3000;
inline constexpr int Dialog = 5000;
inline constexpr int ControllerToast = 9000;
inline constexpr int Keyboard = 9999;
inline constexpr int Top = 10000;
}  // namespace z
