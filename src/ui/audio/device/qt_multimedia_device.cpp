// The audio device on Qt Multimedia: each channel is an audio output, the
// music a looping player, the click a player started again from its start.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>

#include "ui/audio/audio_device.h"

namespace veltrano::ui {

namespace {

// Asks for the audio devices without letting the sound system's own
// complaints (no sound server, no card) reach the terminal.
bool audio_device_present() {
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const bool present = !QMediaDevices::audioOutputs().isEmpty();
  qInstallMessageHandler(previous);
  return present;
}

class QtMultimediaDevice : public AudioDevice {
 public:
  void add_bus(const std::string& bus) override {
    if (!outputs_.count(bus)) outputs_[bus] = new QAudioOutput(&owner_);
  }
  void set_bus_volume(const std::string& bus, float linear) override {
    add_bus(bus);
    outputs_[bus]->setVolume(linear);
  }
  void load_music(const std::string& file, const std::string& bus) override {
    music_ = make_player(file, bus);
    music_->setLoops(QMediaPlayer::Infinite);
  }
  void play_music() override {
    if (music_ && music_->playbackState() != QMediaPlayer::PlayingState) music_->play();
  }
  bool music_playing() const override { return music_ && music_->playbackState() == QMediaPlayer::PlayingState; }
  void load_click(const std::string& file, const std::string& bus) override { click_ = make_player(file, bus); }
  void play_click() override {
    if (!click_) return;
    click_->stop();
    click_->setPosition(0);
    click_->play();
  }

 private:
  QMediaPlayer* make_player(const std::string& file, const std::string& bus) {
    add_bus(bus);
    auto* player = new QMediaPlayer(&owner_);
    player->setAudioOutput(outputs_[bus]);
    player->setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
    return player;
  }

  QObject owner_;  // of the outputs and players
  std::map<std::string, QAudioOutput*> outputs_;
  QMediaPlayer* music_ = nullptr;
  QMediaPlayer* click_ = nullptr;
};

}  // namespace

}  // namespace veltrano::ui

extern "C" Q_DECL_EXPORT veltrano::ui::AudioDevice* veltrano_make_audio_device() {
  if (!veltrano::ui::audio_device_present()) return nullptr;
  return new veltrano::ui::QtMultimediaDevice;
}
