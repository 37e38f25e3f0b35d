/*
 * Loads a picture from the file cache or the web and puts it in place of a placeholder, or into an
 * existing sprite. Each public loader supplies a dress_ function that shapes the texture, and
 * start() then tries the cache before it queues a download. Both routes end in show() or fail(),
 * which first ask isWanted(), because the target may have changed in the meantime. Such a stale
 * result is dropped without onDone or onFail.
 */
#include "network/ImageLoader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "Base/SpriteUtil.h"
#include "Base/TextUtil.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "network/ManagerImageLoader.h"

using engine::Handle;
using engine::Node;
using engine::Sprite;
using engine::TexturePtr;

namespace {

constexpr std::string_view CacheFolder = "velka";

engine::files::Path cacheFile(const std::string& address) {
  return engine::files::writablePath() / CacheFolder / (Util::base64Encode(address, Util::Base64::FileName) + ".png");
}

TexturePtr readCached(const std::string& address) {
  const auto file = cacheFile(address);
  const auto bytes = engine::files::read(file);
  // No file is an ordinary miss. A file that exists but cannot be read goes on to be treated as
  // damaged.
  if (!bytes && !engine::files::exists(file)) return nullptr;
  auto texture = bytes ? engine::Texture::decode(*bytes, address) : nullptr;
  if (texture) return texture;
  engine::log("The cached picture ", file.string(), " is damaged and is fetched again");
  engine::files::remove(file);  // the cache never expires, so it would hide the picture for good
  return nullptr;
}

/// A failure, such as a name too long for the file system, only costs another download.
void writeCached(const std::string& address, std::string_view bytes) {
  const auto file = cacheFile(address);
  std::error_code error;
  // A file already there is kept. With the error argument a failed check gives false instead of
  // throwing.
  if (std::filesystem::is_regular_file(file, error)) return;
  if (!engine::files::makeFolder(file.parent_path())) {
    return engine::log("Cannot write ", file.string(), ": its folder cannot be made");
  }
  engine::files::write(file, bytes);
}

}  // namespace

void ImageLoader::loadCircleImage(Node* target, std::string address, int placeholderTag, float radius) {
  const auto circle = [radius](const TexturePtr& texture, const Node* placeholder) {
    auto picture = Util::createCircleImage(engine::make<Sprite>(texture), radius);
    // The circle takes over the placeholder's scale.
    if (placeholder) picture->setScale(placeholder->scaleX(), placeholder->scaleY());
    return picture;
  };
  ImageLoader(target, std::move(address), placeholderTag, circle).start();
}

void ImageLoader::loadRectImage(Node* target, std::string address, int placeholderTag, float width, float height,
                                int expectedTargetTag, ImageCallbacks callbacks) {
  const auto fitted = [width, height](const TexturePtr& texture, const Node* placeholder) -> Handle<Node> {
    auto picture = engine::make<Sprite>(texture);
    // Fits the picture inside the box, keeps its proportions and never enlarges it: 200x100 in a
    // box of 100x100 gives min(1, 0.5, 1), so 100x50.
    picture->setScale(std::min({1.0F, width / picture->width(), height / picture->height()}));
    if (placeholder) picture->undoStretch();
    return picture;
  };
  ImageLoader loader(target, std::move(address), placeholderTag, fitted);
  loader.expectedTargetTag_ = expectedTargetTag;
  loader.callbacks_ = std::move(callbacks);
  std::move(loader).start();
}

void ImageLoader::loadImage(Sprite* sprite, std::string address) {
  const auto retexture = [sprite](TexturePtr texture, const Node*) -> Handle<Node> {
    // Measured before the texture changes, since the new picture has to fill the old area. For
    // 80x80 and a picture of 160x40 the scales become 0.5 and 2, so proportions are not kept.
    const auto room = sprite->scaledSize();
    sprite->setTexture(std::move(texture));
    sprite->setScale(room.width / sprite->width(), room.height / sprite->height());
    return sprite;
  };
  ImageLoader(sprite, std::move(address), Node::NoTag, retexture).start();
}

ImageLoader::ImageLoader(Node* target, std::string address, int placeholderTag, Dress dress)
    : address_(std::move(address)),
      target_(target),
      placeholderTag_(placeholderTag),
      placeholder_(target && placeholderTag != Node::NoTag ? target->childByTag(placeholderTag) : nullptr),
      hadPlaceholder_(placeholder_ != nullptr),
      dress_(std::move(dress)) {
  engine::log("Khoi tao image loader");
}

bool ImageLoader::isWanted() const {
  // A target that now carries another tag stands for something else, so the picture no longer
  // belongs there. A negative expected tag turns this test off.
  if (!target_ || (expectedTargetTag_ >= 0 && target_->tag() != expectedTargetTag_)) return false;
  // If there was a placeholder at the start, it must still be a child of the target; otherwise
  // something else has taken its place.
  return !hadPlaceholder_ || (placeholder_ && placeholder_->parent() == target_.get());
}

// The address is not compared: a request for another picture in the same place still counts as the
// same place.
bool ImageLoader::isForSamePlace(const ImageLoader& other) const {
  return target_.get() == other.target_.get() && placeholderTag_ == other.placeholderTag_;
}

// Consumes the loader, because a cache miss moves it into the download queue.
void ImageLoader::start() && {
  auto* downloads = ManagerImageLoader::getInstance();
  // Done before the cache is tried, so that an older request for this place is dealt with even
  // when no new download follows.
  downloads->supersedeBy(*this);
  if (callbacks_.onStart) callbacks_.onStart();

  if (!Util::isWebAddress(address_)) return fail();
  if (auto texture = readCached(address_)) return show(std::move(texture));
  downloads->addImgLoaderToQueue(std::move(*this));
}

void ImageLoader::onHttpRequestCompleted(const engine::http::Response& response) const {
  auto texture = response.ok() ? engine::Texture::decode(response.body, address_) : nullptr;
  if (!texture) return fail();
  // Stored only after it has decoded, so a broken answer is not cached, and before show(), so the
  // picture is kept even if it is no longer wanted here.
  writeCached(address_, response.body);
  show(std::move(texture));
}

void ImageLoader::show(TexturePtr texture) const {
  if (!isWanted()) return;
  const auto picture = dress_(std::move(texture), placeholder_);
  if (placeholder_) {
    // The picture inherits the placeholder's anchor, position, depth and tag, so a later load with
    // the same tag finds it as its placeholder. Without a placeholder nothing is added here, and
    // onDone receives the picture.
    target_->add(picture.anchored(placeholder_->anchor()).at(placeholder_->position()), placeholder_->z(),
                 placeholderTag_);
    placeholder_->removeFromParent();
  }
  if (callbacks_.onDone) callbacks_.onDone(picture);
}

void ImageLoader::fail() const {
  if (isWanted() && callbacks_.onFail) callbacks_.onFail();
}
