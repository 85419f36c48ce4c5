#pragma once
// The mixer on Qt Multimedia: each channel is an audio output whose linear
// volume follows its dB level; the music loops, the click restarts. Without
// an audio device nothing is played, the volumes are still kept, and one
// plain log line says so. The sound system takes long to come up, so the
// game opens the device only after its first frame is painted; until then
// the volumes and the sounds loaded are kept, and music started early
// begins when the device opens.
#include <QObject>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ports.h"

class QAudioOutput;
class QMediaPlayer;

namespace veltrano::engine {
class Log;
}

namespace veltrano::ui {

class StageView;

class QtAudioOut : public QObject, public engine::AudioOut {
  Q_OBJECT
 public:
  QtAudioOut(std::filesystem::path resource_root, engine::Log& log, QObject* parent = nullptr);
  // Looks for the device and gives every channel and sound kept so far its
  // output; later calls do nothing.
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
    QAudioOutput* output = nullptr;  // null without a device
  };
  Bus* bus(const std::string& name);
  const Bus* bus(const std::string& name) const;
  QMediaPlayer* make_player(const std::string& resource_path, const std::string& bus_name);

  std::filesystem::path root_;
  engine::Log& log_;
  bool opened_ = false;
  bool has_device_ = false;
  bool music_wanted_ = false;  // asked for before the device opened
  std::vector<Bus> buses_;
  std::string music_path_, click_path_;
  std::string music_bus_, click_bus_;
  QMediaPlayer* music_ = nullptr;
  QMediaPlayer* click_ = nullptr;
};

// Opens the device of `audio` once `view` has painted its first frame.
void open_after_first_frame(QtAudioOut& audio, StageView& view);

}  // namespace veltrano::ui
