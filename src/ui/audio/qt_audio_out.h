#pragma once
// The mixer of the window: channels with their dB levels, the music and the
// click, kept here and played through the audio device (audio_device.h).
// The sound system takes long to come up, so the game opens the device only
// after its first frame is painted; until then the volumes and the sounds
// loaded are kept, and music started early begins when the device opens.
// Without an audio device nothing is played, the volumes are still kept,
// and one plain log line says so.
#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports.h"
#include "ui/audio/audio_device.h"

namespace veltrano::engine {
class Log;
}

namespace veltrano::ui {

class StageView;

// The device from its module: beside the executable in a build, in
// lib/veltrano/ of an installed game. Null without a sound output, and when
// the module is missing.
std::unique_ptr<AudioDevice> load_device_module();

class QtAudioOut : public QObject, public engine::AudioOut {
  Q_OBJECT
 public:
  using DeviceLoader = std::function<std::unique_ptr<AudioDevice>()>;
  // `load` gives the device when it opens (tests hand in their own).
  QtAudioOut(std::filesystem::path resource_root, engine::Log& log, DeviceLoader load = load_device_module,
             QObject* parent = nullptr);
  ~QtAudioOut() override;
  // Loads the device and gives it every channel and sound kept so far;
  // later calls do nothing.
  void open_device();
  bool device_opened() const { return opened_; }

  void ensure_bus(const std::string& bus) override;
  bool has_bus(const std::string& bus) const override;
  void set_bus_volume_db(const std::string& bus, double db) override;
  double bus_volume_db(const std::string& bus) const override;
  bool has_music() const override { return !music_path_.empty(); }
  void load_music(const std::string& resource_path, const std::string& bus) override;
  void play_music() override;
  bool music_playing() const override;
  bool has_click() const override { return !click_path_.empty(); }
  void load_click(const std::string& resource_path, const std::string& bus) override;
  void play_click() override;

 private:
  struct Bus {
    std::string name;
    double db = 0.0;
  };
  Bus* bus(const std::string& name);
  const Bus* bus(const std::string& name) const;
  std::string full_path(const std::string& resource_path) const { return (root_ / resource_path).string(); }

  std::filesystem::path root_;
  engine::Log& log_;
  DeviceLoader load_;
  bool opened_ = false;
  bool music_wanted_ = false;  // asked for before the device opened
  std::vector<Bus> buses_;
  std::string music_path_, click_path_;
  std::string music_bus_, click_bus_;
  std::unique_ptr<AudioDevice> device_;  // null until opened, and without a device
};

// Opens the device of `audio` once `view` has painted its first frame.
void open_after_first_frame(QtAudioOut& audio, StageView& view);

}  // namespace veltrano::ui
