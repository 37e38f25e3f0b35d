#pragma once

/// What several screens say in the same words.
namespace texts {
inline constexpr const char* NotOffered = "Chức năng này đang trong quá trình phát triển.";
inline constexpr const char* AwaitServer = "Vui lòng chờ server xử lý.";
inline constexpr const char* DigitsOnly = "Bạn chỉ được phép nhập kí tự số.";
inline constexpr const char* EnterNumber = "Vui lòng nhập số tham dự.";
}  // namespace texts
