#pragma once

#include <functional>
#include <string>

#include "engine/Sprite.h"

namespace engine::http {
struct Response;
}

/// What a load tells whoever started it. Each may be empty, and none runs once the load is out of date.
struct ImageCallbacks {
  std::function<void()> onStart;
  std::function<void(engine::Node* picture)> onDone;
  std::function<void()> onFail;
};

/// Shows a picture from the web in place of a placeholder: at once from the disk cache, or else when it has been
/// downloaded. A load is out of date, and shows nothing, once its target or its placeholder has gone or a later load
/// has been started for the same place. Main thread only.
class ImageLoader {
 public:
  static constexpr int AnyTag = -1;

  /// Replaces the target's child that has the tag by the picture, cut to a circle.
  static void loadCircleImage(engine::Node* target, std::string address, int placeholderTag, float radius);
  /// Replaces it by the picture, shrunk to fit the box. A list cell passes its row as `expectedTargetTag`, which must
  /// still be the cell's tag when the picture comes.
  static void loadRectImage(engine::Node* target, std::string address, int placeholderTag, float width, float height,
                            int expectedTargetTag = AnyTag, ImageCallbacks callbacks = {});
  /// Replaces the sprite's own picture by one that takes the same room.
  static void loadImage(engine::Sprite* sprite, std::string address);

  const std::string& address() const { return address_; }
  bool isWanted() const;
  bool isForSamePlace(const ImageLoader& other) const;
  void supersede() { target_ = nullptr; }
  void onHttpRequestCompleted(const engine::http::Response& response) const;

 private:
  /// Makes the node that shows a picture. The placeholder may be null.
  using Dress =
      std::function<engine::Handle<engine::Node>(engine::TexturePtr picture, const engine::Node* placeholder)>;

  ImageLoader(engine::Node* target, std::string address, int placeholderTag, Dress dress);

  void start() &&;
  void show(engine::TexturePtr texture) const;
  void fail() const;

  std::string address_;
  engine::Weak<engine::Node> target_;
  int placeholderTag_;
  engine::Weak<engine::Node> placeholder_;
  bool hadPlaceholder_;
  Dress dress_;
  int expectedTargetTag_ = AnyTag;
  ImageCallbacks callbacks_;
};
