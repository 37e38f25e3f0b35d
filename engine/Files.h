#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Files, for any thread: `files::read(files::writablePath() / "login.tmp")`. A string holds any bytes, and a failure
/// is a result, never an exception.
namespace engine::files {

using Path = std::filesystem::path;

/// The folder for what the client keeps between runs, and the folder of its assets. Both are set before launch.
Path writablePath();
Path assetsPath();
void setWritablePath(Path folder);
void setAssetsPath(Path folder);

std::optional<std::string> read(const Path& file);

/// The length of a file, or nothing when there is no such file.
std::optional<std::uint64_t> size(const Path& file);

/// Exactly `length` bytes from `offset`, or nothing when the file does not have them all.
std::optional<std::string> readPart(const Path& file, std::uint64_t offset, std::size_t length);

/// Replaces the file in one step, so that a reader, or the next run after a crash, finds the old content or the new.
/// Only the owner may read it. A failure is logged and leaves the old file.
bool write(const Path& file, std::string_view content);

bool exists(const Path& path);

/// Removes a file or an empty folder; true when it is gone afterwards.
bool remove(const Path& path);

/// Makes a folder and its missing parents, each for the owner only; true when the folder is there afterwards.
bool makeFolder(const Path& folder);

}  // namespace engine::files
