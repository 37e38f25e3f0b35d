#include "engine/services/SoundDevice.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/services/SharedLibrary.h"

namespace engine::audio {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int MusicChannel = 0;
constexpr int FirstEffectChannel = 1;
constexpr int ChannelCount = 16;
constexpr int AllChannels = -1;
constexpr int Forever = -1;
constexpr std::chrono::seconds IdleCheckInterval{3};

/// The functions of SDL_mixer that the device calls. They are looked up when the first sound is played, because
/// SDL_mixer and the decoders that it loads would otherwise lengthen every start.
struct MixerLibrary {
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};

  decltype(&Mix_OpenAudioDevice) openAudioDevice = library.find<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
  decltype(&Mix_CloseAudio) closeAudio = library.find<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
  decltype(&Mix_Quit) quit = library.find<decltype(Mix_Quit)>("Mix_Quit");
  decltype(&Mix_AllocateChannels) allocateChannels =
      library.find<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
  decltype(&Mix_ReserveChannels) reserveChannels = library.find<decltype(Mix_ReserveChannels)>("Mix_ReserveChannels");
  decltype(&Mix_LoadWAV) loadWav = library.find<decltype(Mix_LoadWAV)>("Mix_LoadWAV");
  decltype(&Mix_FreeChunk) freeChunk = library.find<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
  decltype(&Mix_PlayChannel) playChannel = library.find<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
  decltype(&Mix_HaltChannel) haltChannel = library.find<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
  decltype(&Mix_Playing) playing = library.find<decltype(Mix_Playing)>("Mix_Playing");
};

/// Loads SDL_mixer on the first call. Null, after a log line, when it cannot be loaded.
const MixerLibrary* mixerLibrary() {
  static const std::unique_ptr<const MixerLibrary> loaded = []() -> std::unique_ptr<const MixerLibrary> {
    auto functions = std::make_unique<MixerLibrary>();
    if (functions->library.error().empty()) return functions;
    log("Playing without sound: ", functions->library.error());
    return nullptr;
  }();
  return loaded.get();
}

/// SDL_mixer's channels and the decoded sounds. The device is opened for a sound and can be closed between sounds.
class Mixer {
 public:
  ~Mixer() { close(); }

  bool isOpen() const { return open_; }

  void playEffect(EffectId id, const std::string& file, bool loop) {
    Mix_Chunk* sound = prepare(file);
    const int channel = sound ? library_->playChannel(AllChannels, sound, loop ? Forever : 0) : -1;
    if (channel >= 0) effectOnChannel_.at(channel) = id;
  }

  void playMusic(const std::string& file) {
    if (Mix_Chunk* sound = prepare(file)) library_->playChannel(MusicChannel, sound, 0);
  }

  void stopEffect(EffectId id) {
    for (int channel = FirstEffectChannel; channel < ChannelCount; ++channel) {
      if (effectOnChannel_[channel] == id) halt(channel);
    }
  }

  void stopAllEffects() {
    for (int channel = FirstEffectChannel; channel < ChannelCount; ++channel) halt(channel);
  }

  void stopMusic() { halt(MusicChannel); }

  void closeIfSilent() {
    if (open_ && library_->playing(AllChannels) == 0) close();
  }

 private:
  using Sound = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  bool open() {
    if (open_) return true;
    // No change of format is allowed, so what was decoded for one opening fits the next.
    open_ = library_->openAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples, nullptr, 0) == 0;
    if (open_) {
      library_->allocateChannels(ChannelCount);
      library_->reserveChannels(FirstEffectChannel);
    } else if (!everOpened_) {
      log("Playing without sound: ", Mix_GetError());
      noDevice_ = true;
    }
    everOpened_ |= open_;
    return open_;
  }

  void close() {
    if (std::exchange(open_, false)) library_->closeAudio();
  }

  void halt(int channel) const {
    if (open_) library_->haltChannel(channel);
  }

  Mix_Chunk* prepare(const std::string& file) {
    if (noDevice_ || !open()) return nullptr;
    if (const auto found = sounds_.find(file); found != sounds_.end()) return found->second.get();

    Sound sound(library_->loadWav((files::assetsPath() / file).c_str()), library_->freeChunk);
    if (!sound) log("Cannot play ", file, ": ", Mix_GetError());
    return sounds_.emplace(file, std::move(sound)).first->second.get();
  }

  const MixerLibrary* library_ = mixerLibrary();
  bool open_ = false;
  bool everOpened_ = false;
  bool noDevice_ = library_ == nullptr;
  std::array<EffectId, ChannelCount> effectOnChannel_{};
  std::map<std::string, Sound> sounds_;
};

/// Drives the mixer on a thread of its own, so that loading SDL_mixer, opening the device and decoding never hold up a
/// frame. An open
/// device mixes silence all the time, so it is closed again a few seconds after the last sound.
class SoundDevice : public Output {
 public:
  SoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log("Playing without sound: ", SDL_GetError());
      return;
    }
    thread_ = std::jthread([this](const std::stop_token& stop) {
      serve(stop);
      SDL_TLSCleanup();  // SDL does this only for the threads that it starts
    });
  }

  ~SoundDevice() override {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
    if (const MixerLibrary* library = mixerLibrary()) library->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playEffect(EffectId id, const std::string& file, bool loop) override {
    post([=](Mixer& mixer) { mixer.playEffect(id, file, loop); });
  }
  void stopEffect(EffectId id) override {
    post([=](Mixer& mixer) { mixer.stopEffect(id); });
  }
  void stopAllEffects() override { post(&Mixer::stopAllEffects); }
  void playMusic(const std::string& file) override {
    post([=](Mixer& mixer) { mixer.playMusic(file); });
  }
  void stopMusic() override { post(&Mixer::stopMusic); }

 private:
  using Command = std::function<void(Mixer&)>;

  void post(Command command) {
    if (!thread_.joinable()) return;
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    posted_.notify_one();
  }

  void serve(const std::stop_token& stop) {
    Mixer mixer;
    while (!stop.stop_requested()) nextCommand(stop, mixer.isOpen())(mixer);
  }

  Command nextCommand(const std::stop_token& stop, bool deviceIsOpen) {
    std::unique_lock lock(mutex_);
    const auto hasCommand = [this] { return !commands_.empty(); };
    const bool arrived = deviceIsOpen ? posted_.wait_for(lock, stop, IdleCheckInterval, hasCommand)
                                      : posted_.wait(lock, stop, hasCommand);
    if (!arrived) return &Mixer::closeIfSilent;
    Command command = std::move(commands_.front());
    commands_.pop_front();
    return command;
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Command> commands_;
  std::jthread thread_;
};

}  // namespace

std::shared_ptr<Output> makeSoundDevice() { return std::make_shared<SoundDevice>(); }

}  // namespace engine::audio
