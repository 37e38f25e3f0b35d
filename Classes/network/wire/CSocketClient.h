#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

enum class ConnectionStatus { Idle = 0, Lost = 1, Connecting = 2, Connected = 3 };

enum class SocketError {
  None = 0,
  UnknownHost = 1,
  BadDescriptor = 10,
  Reset = 11,
  NoMemory = 12,
  Refused = 20,
  NotConnected = 21,
  Denied = 30,
  ClosedByPeer = 31,
  Timeout = 33,
  Cancelled = 40,
  Other = 253,
  NeedsConnection = 254,
};

/// A few words for the log.
std::string_view describe(SocketError error);

/// A blocking TCP client socket that keeps the outcome of its last operation as an error code. One thread may send
/// while another receives, and any may disconnect; Connect and the destructor need the socket to themselves.
class CSocketClient {
 public:
  /// The status of the whole client. A connect sets Connecting and Connected; the controller and screens set the rest.
  static std::atomic<ConnectionStatus> statusConnectSocket;

  CSocketClient(std::string host, std::uint16_t port);
  ~CSocketClient();
  CSocketClient(const CSocketClient&) = delete;
  CSocketClient& operator=(const CSocketClient&) = delete;

  /// Tries IPv4 and then IPv6. A stop request ends the name look-up or the connect at once.
  bool Connect(const std::stop_token& stop = {});
  bool IsReady() const { return connected_; }

  /// Writes all the bytes. A failure ends the connection, but Recv still delivers what had arrived.
  bool Send(std::span<const std::uint8_t> bytes);
  /// The number of bytes read; 0 when the connection is closed, -1 when the read failed.
  std::ptrdiff_t Recv(std::span<std::uint8_t> buffer);
  /// Also wakes the threads that are blocked in Send and Recv.
  bool Disconnect();

  SocketError GetErrorCode() const { return error_; }

 private:
  bool connectFamily(int family, const std::stop_token& stop);
  void release();
  bool report(SocketError error);

  std::string host_;
  std::uint16_t port_;
  int descriptor_ = -1;
  std::atomic<bool> connected_ = false;
  std::atomic<SocketError> error_ = SocketError::None;
};
