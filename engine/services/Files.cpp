/*
 * Reads and writes whole files or parts, and keeps the two base folders under a lock. Reads go
 * through Reader, which gives all the bytes asked for or nothing. Writes fill a draft beside the
 * target and rename it over the target, so a reader finds either the old content or the new.
 * Failures come back as empty optionals or false, not as exceptions from the file system calls.
 */
#include "engine/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine::files {
namespace {

std::mutex foldersMutex;
Path writableFolder;
Path assetsFolder;

/// An open file with the size that it had when it was opened, which a later replacement cannot change.
class Reader {
 public:
  explicit Reader(const Path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    // Opens at the end, so that tellg gives the size.
    stream_.open(file, std::ios::binary | std::ios::ate);
    if (stream_) size_ = stream_.tellg();
  }

  std::uint64_t size() const { return size_; }

  std::optional<std::string> read(std::uint64_t offset, std::uint64_t length) {
    // Comparing with size_ - offset avoids an overflowing sum. In a file of 100 bytes, offset 90
    // allows a length of 10 but not 11. is_open tells a missing file from an empty one, which
    // reads as an empty string.
    if (!stream_.is_open() || offset > size_ || length > size_ - offset) return std::nullopt;
    std::string content(length, '\0');
    stream_.seekg(static_cast<std::streamoff>(offset));
    if (!stream_.read(content.data(), static_cast<std::streamsize>(length))) return std::nullopt;
    return content;
  }

 private:
  std::ifstream stream_;
  std::uint64_t size_ = 0;
};

bool writeAll(int descriptor, std::string_view content) {
  // A write may take only part of the content, or be interrupted by a signal before taking any;
  // both go round again.
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

bool reportWriteFailure(const Path& file) {
  // Reads errno, so call it straight after the failing call.
  const std::string reason = std::generic_category().message(errno);
  log("Cannot write ", file.string(), ": ", reason);
  return false;
}

}  // namespace

Path writablePath() {
  const std::lock_guard lock(foldersMutex);
  return writableFolder;
}

Path assetsPath() {
  const std::lock_guard lock(foldersMutex);
  return assetsFolder;
}

void setWritablePath(Path folder) {
  const std::lock_guard lock(foldersMutex);
  writableFolder = std::move(folder);
}

void setAssetsPath(Path folder) {
  const std::lock_guard lock(foldersMutex);
  assetsFolder = std::move(folder);
}

std::optional<std::string> read(const Path& file) {
  Reader reader(file);
  return reader.read(0, reader.size());
}

std::optional<std::uint64_t> size(const Path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const std::uint64_t length = std::filesystem::file_size(file, error);
  return error ? std::nullopt : std::optional(length);
}

std::optional<std::string> readPart(const Path& file, std::uint64_t offset, std::size_t length) {
  return Reader(file).read(offset, length);
}

bool write(const Path& file, std::string_view content) {
  // The draft's name is not derived from the file's, which may already be as long as a name can be.
  std::string draft = file.parent_path() / ".draft-XXXXXX";
  // Replaces the X's in draft with the name it made. Sharing the target's folder keeps the rename
  // within one file system.
  const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) return reportWriteFailure(file);

  // The data is synced before the rename, so that a crash does not leave the file's name on
  // unwritten content. The chain stops at the first failure and leaves its errno for the report.
  const bool replaced =
      writeAll(descriptor, content) && ::fdatasync(descriptor) == 0 && ::rename(draft.c_str(), file.c_str()) == 0;
  if (!replaced) {
    reportWriteFailure(file);
    ::unlink(draft.c_str());
  }
  ::close(descriptor);
  return replaced;
}

bool exists(const Path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

bool remove(const Path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  // A path that does not exist is no error, so this gives true for it.
  return !error;
}

bool makeFolder(const Path& folder) {
  Path madeSoFar;
  // For a/b/c it tries a, a/b and a/b/c. mkdir fails for those that exist, so only the check at
  // the end decides.
  for (const Path& name : folder) {
    madeSoFar /= name;
    ::mkdir(madeSoFar.c_str(), S_IRWXU);
  }
  std::error_code error;
  return std::filesystem::is_directory(folder, error);
}

}  // namespace engine::files
