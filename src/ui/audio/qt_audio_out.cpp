/*
 * Keeps the channels with their dB levels, the music and the click as plain values, and passes
 * each change on once there is a device. The setters store first and forward second, so
 * open_device can replay what was stored into a fresh device: volumes, then music, then click,
 * then a start asked for early. Without a device the forwarding is skipped, while the stored
 * volumes still answer queries.
 */
#include "ui/audio/qt_audio_out.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <QTimer>

#include <cmath>

#include "engine/log.h"
#include "ui/widgets/stage_view.h"

namespace veltrano::ui {

namespace {

// 0 dB gives 1.0 and -20 dB gives 0.1.
float linear_volume(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

}  // namespace

std::unique_ptr<AudioDevice> load_device_module() {
  const QString here = QCoreApplication::applicationDirPath();
  // The first folder whose module has the entry point settles the search, even when that entry
  // point returns null for want of a sound output.
  for (const QString& dir : {here, here + QStringLiteral("/../lib/veltrano")}) {
    QLibrary module(dir + QLatin1Char('/') + QLatin1String(AUDIO_DEVICE_MODULE));
    // The module stays loaded when `module` goes: the device's code lives there.
    if (auto make = reinterpret_cast<MakeAudioDevice>(module.resolve(MAKE_AUDIO_DEVICE)))
      return std::unique_ptr<AudioDevice>(make());
  }
  return nullptr;
}

QtAudioOut::QtAudioOut(std::filesystem::path resource_root, engine::Log& log, DeviceLoader load, QObject* parent)
    : QObject(parent), root_(std::move(resource_root)), log_(log), load_(std::move(load)) {}

QtAudioOut::~QtAudioOut() = default;

void QtAudioOut::open_device() {
  if (opened_) return;
  // Set before loading, so a load that gives no device is not tried again.
  opened_ = true;
  device_ = load_();
  if (!device_) {
    log_.info("没有音频设备，游戏静音运行");
    return;
  }
  for (const Bus& b : buses_) device_->set_bus_volume(b.name, linear_volume(b.db));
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
  // A new channel starts at 0 dB, a linear volume of 1. Growing the vector may move its elements,
  // so a pointer from bus() must not be kept across this call.
  buses_.push_back({name, 0.0});
  if (device_) device_->add_bus(name);
}

bool QtAudioOut::has_bus(const std::string& name) const { return bus(name) != nullptr; }

void QtAudioOut::set_bus_volume_db(const std::string& name, double db) {
  ensure_bus(name);
  bus(name)->db = db;
  if (device_) device_->set_bus_volume(name, linear_volume(db));
}

double QtAudioOut::bus_volume_db(const std::string& name) const {
  const Bus* b = bus(name);
  return b ? b->db : 0.0;
}

void QtAudioOut::load_music(const std::string& resource_path, const std::string& bus_name) {
  music_path_ = resource_path;
  music_bus_ = bus_name;
  ensure_bus(bus_name);
  if (device_) device_->load_music(full_path(resource_path), bus_name);
}

void QtAudioOut::play_music() {
  // The wish is recorded only before opening; afterwards the call goes straight to the device, or
  // is dropped when there is none.
  if (!opened_) music_wanted_ = true;
  if (device_) device_->play_music();
}

bool QtAudioOut::music_playing() const {
  if (!opened_) return music_wanted_;
  return device_ && device_->music_playing();
}

void QtAudioOut::load_click(const std::string& resource_path, const std::string& bus_name) {
  click_path_ = resource_path;
  click_bus_ = bus_name;
  ensure_bus(bus_name);
  if (device_) device_->load_click(full_path(resource_path), bus_name);
}

void QtAudioOut::play_click() {
  // A click asked for before the device opens is lost, not played late.
  if (device_) device_->play_click();
}

void open_after_first_frame(QtAudioOut& audio, StageView& view) {
  // From the event loop, after whatever the first frame set going.
  QObject::connect(&view, &StageView::firstFramePainted, &audio,
                   [&audio] { QTimer::singleShot(0, &audio, [&audio] { audio.open_device(); }); });
}

}  // namespace veltrano::ui
