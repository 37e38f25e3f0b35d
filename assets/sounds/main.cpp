/*
 * Renders the recipes one by one into a folder as MP3 files and then writes a table of their
 * lengths and levels. An exception ends the run with status 1; sounds already written stay, but
 * the table is not written.
 */
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "Mastering.h"
#include "Recipes.h"

namespace {

void save(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  // Flushing before the test brings out errors that would otherwise occur in the destructor, where
  // they go unnoticed. A file that did not open fails here too.
  if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

/// Writes every sound into `folder` and returns a table of their lengths and levels.
std::string makeSounds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::ostringstream levels;
  levels << "file\tseconds\tloudness\tpeak\n" << std::fixed << std::setprecision(2);
  for (const auto& recipe : synth::recipes()) {
    const synth::Clip clip = synth::mastered(recipe.make(), recipe.trim);
    save(folder / recipe.file, synth::encodeMp3(clip));
    // The levels are those of the mastered clip before its MP3 encoding.
    levels << recipe.file << '\t' << clip.seconds() << '\t' << synth::loudness(clip) << '\t'
           << synth::decibels(clip.peak()) << '\n';
  }
  return levels.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make-sounds SOUND_FOLDER LEVELS_FILE\n";
    return 2;
  }
  try {
    save(argv[2], makeSounds(argv[1]));
  } catch (const std::exception& error) {
    std::cerr << "make-sounds: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
