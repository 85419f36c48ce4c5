#include "ui/audio/qt_audio_out.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <cmath>

#include "engine/log.h"
#include "ui/framework/qt_text.h"
#include "ui/widgets/stage_view.h"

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

}  // namespace

QtAudioOut::QtAudioOut(std::filesystem::path resource_root, engine::Log& log, QObject* parent)
    : QObject(parent), root_(std::move(resource_root)), log_(log) {}

void QtAudioOut::open_device() {
  if (opened_) return;
  opened_ = true;
  has_device_ = audio_device_present();
  if (!has_device_) {
    log_.info("没有音频设备，游戏静音运行");
    return;
  }
  for (Bus& b : buses_) {
    b.output = new QAudioOutput(this);
    b.output->setVolume(static_cast<float>(std::pow(10.0, b.db / 20.0)));
  }
  if (!music_path_.empty()) load_music(music_path_, music_bus_);
  if (!click_path_.empty()) load_click(click_path_, click_bus_);
  if (music_wanted_) play_music();
}

QtAudioOut::Bus* QtAudioOut::bus(const std::string& name) {
  for (auto& b : buses_)
    if (b.name == name) return &b;
  return nullptr;
}

const QtAudioOut::Bus* QtAudioOut::bus(const std::string& name) const {
  for (auto& b : buses_)
    if (b.name == name) return &b;
  return nullptr;
}

void QtAudioOut::ensure_bus(const std::string& name) {
  if (bus(name)) return;
  Bus b{name, 0.0, has_device_ ? new QAudioOutput(this) : nullptr};
  buses_.push_back(b);
}

bool QtAudioOut::has_bus(const std::string& name) const { return bus(name) != nullptr; }

void QtAudioOut::set_bus_volume_db(const std::string& name, double db) {
  ensure_bus(name);
  Bus* b = bus(name);
  b->db = db;
  if (b->output) b->output->setVolume(static_cast<float>(std::pow(10.0, db / 20.0)));
}

double QtAudioOut::bus_volume_db(const std::string& name) const {
  const Bus* b = bus(name);
  return b ? b->db : 0.0;
}

QMediaPlayer* QtAudioOut::make_player(const std::string& resource_path, const std::string& bus_name) {
  if (!has_device_) return nullptr;
  auto* player = new QMediaPlayer(this);
  player->setAudioOutput(bus(bus_name)->output);
  player->setSource(QUrl::fromLocalFile(qs((root_ / resource_path).string())));
  return player;
}

void QtAudioOut::load_music(const std::string& resource_path, const std::string& bus_name) {
  music_path_ = resource_path;
  music_bus_ = bus_name;
  ensure_bus(bus_name);
  music_ = make_player(resource_path, bus_name);
  if (music_) music_->setLoops(QMediaPlayer::Infinite);
}

void QtAudioOut::play_music() {
  if (!opened_) music_wanted_ = true;
  if (music_ && music_->playbackState() != QMediaPlayer::PlayingState) music_->play();
}

bool QtAudioOut::music_playing() const {
  if (!opened_) return music_wanted_;
  return music_ && music_->playbackState() == QMediaPlayer::PlayingState;
}

void QtAudioOut::load_click(const std::string& resource_path, const std::string& bus_name) {
  click_path_ = resource_path;
  click_bus_ = bus_name;
  ensure_bus(bus_name);
  click_ = make_player(resource_path, bus_name);
}

void QtAudioOut::play_click() {
  if (!click_) return;
  click_->stop();
  click_->setPosition(0);
  click_->play();
}

void open_after_first_frame(QtAudioOut& audio, StageView& view) {
  // From the event loop, after whatever the first frame set going; a start
  // that quits at its first frame ends before the device opens.
  QObject::connect(&view, &StageView::firstFramePainted, &audio,
                   [&audio] { QTimer::singleShot(0, &audio, [&audio] { audio.open_device(); }); });
}

}  // namespace veltrano::ui
