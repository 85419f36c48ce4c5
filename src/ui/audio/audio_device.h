#pragma once
// The sound card's side of the mixer. It lives in a module of its own
// (src/ui/audio/device/), because the sound system's libraries are many and
// slow to load: the game loads them only when it opens the device, after its
// first frame is painted.
#include <string>

namespace veltrano::ui {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // The output of a channel; its volume is linear, from 0 to 1.
  virtual void add_bus(const std::string& bus) = 0;
  virtual void set_bus_volume(const std::string& bus, float linear) = 0;
  // `file` is a full path; the music loops, the click starts again each time.
  virtual void load_music(const std::string& file, const std::string& bus) = 0;
  virtual void play_music() = 0;
  virtual bool music_playing() const = 0;
  virtual void load_click(const std::string& file, const std::string& bus) = 0;
  virtual void play_click() = 0;
};

// The module's one entry point, an `extern "C"` function of this name: a new
// device, or null when the machine has no sound output.
using MakeAudioDevice = AudioDevice* (*)();
inline constexpr const char* MAKE_AUDIO_DEVICE = "veltrano_make_audio_device";
// Its file name without prefix and suffix, as QLibrary takes it.
inline constexpr const char* AUDIO_DEVICE_MODULE = "veltrano_audio_device";

}  // namespace veltrano::ui
