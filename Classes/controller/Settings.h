#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "AssetTypes.h"

/// What differs from one operator of the portal to the next. Whoever starts the client fills it in before launch; after
/// that it is only read, from any thread.
struct Settings {
  std::string serverHost = "localhost";
  std::uint16_t serverPort = 1001;

  /// The web host of the start-up check. While it is empty the check fails at once, without a request.
  std::string paymentHost;
  std::uint16_t paymentPort = 7982;

  /// Where activation and password messages go until the server has named a number.
  std::string smsShortCode;
  std::string customerCareNumber;

  /// The host of the social network's profile pictures. The default is a reserved name that leads nowhere.
  std::string socialPictureHost = "pictures.invalid";
  std::string fanPageId;

  /// The pictures of the top-up channels: each a web address, or a file among the assets.
  std::string smsChannelPicture = "img/channel_sms.png";
  std::string vinaphoneChannelPicture = "img/channel_vinaphone.png";
  std::string mobifoneChannelPicture = "img/channel_mobifone.png";
  std::string viettelChannelPicture = "img/channel_viettel.png";

  /// Forces one set of pictures, such as the small one on a device that is short of memory: the doubled set takes four
  /// times as much. Otherwise the stretch of the screen chooses.
  std::optional<PictureSet> pictures;

  /// "http://host:port", ready for a path; empty when there is no payment host.
  std::string paymentOrigin() const;
};

/// The settings of this process.
Settings& settings();
