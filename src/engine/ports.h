#pragma once
// The narrow interfaces through which the rules reach the outside world.
// The Qt app implements them; tests and tools use fakes.
#include "engine/ui_model.h"
#include "engine/value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veltrano::engine {

// Puts popup models on screen. Where a popup belongs: on the current screen
// (target ""), on a named screen, or on the window root ("root") for popups
// that outlive screens (the floating tips).
class PopupHost {
 public:
  virtual ~PopupHost() = default;
  virtual void open_popup(std::shared_ptr<PopupModel> popup, const std::string& target = "") = 0;
  // Open popups, bottom first, topmost last.
  virtual std::vector<std::shared_ptr<PopupModel>> open_popups() const = 0;
  using PopupTest = std::function<bool(const PopupModel&)>;
  // The topmost open popup that passes `test`, or null. A host that keeps
  // its own list looks through it without copying it.
  virtual std::shared_ptr<PopupModel> topmost(const PopupTest& test) const {
    const auto open = open_popups();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if (test(**it)) return *it;
    return nullptr;
  }
};

// Changes the current screen by name; the host creates the screen's model
// and view on change and frees them on leave.
class ScreenHost {
 public:
  virtual ~ScreenHost() = default;
  virtual void change_screen(const std::string& name) = 0;
  virtual std::string current_screen() const = 0;
  // The model of the current screen, or null while none exists.
  virtual UiModel* current_model() const = 0;
};

// The mixer: named channels ("BGM", "SFX") with volume in dB, a looping
// music player and a click player. Where no audio device exists an
// implementation stays silent but still keeps the volumes it was given.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Adds the channel at the end of the mixer unless it is there.
  virtual void ensure_bus(const std::string& bus) = 0;
  virtual bool has_bus(const std::string& bus) const = 0;
  virtual void set_bus_volume_db(const std::string& bus, double db) = 0;
  virtual double bus_volume_db(const std::string& bus) const = 0;
  // The music player: a track set once, looping on its channel.
  virtual bool has_music() const = 0;
  virtual void load_music(const std::string& resource_path, const std::string& bus) = 0;
  virtual void play_music() = 0;
  virtual bool music_playing() const = 0;
  // The click player: play_click restarts the sound from its beginning, so
  // quick presses never overlap.
  virtual bool has_click() const = 0;
  virtual void load_click(const std::string& resource_path, const std::string& bus) = 0;
  virtual void play_click() = 0;
};

// The native rewarded-video plugin, reached by method name; its reports
// (loaded, shown, rewarded, closed, failed ...) come back through `report`.
class AdPlugin {
 public:
  virtual ~AdPlugin() = default;
  virtual bool has_method(const std::string& method) const = 0;
  virtual Value call(const std::string& method, const Value& args) = 0;
  std::function<void(const std::string& report, const Value& args)> report;
};

// Whether this build stands in for the development editor, where every
// rewarded flow succeeds without an ad. It is fixed when the game is
// compiled (only a developer build can be configured with it): nothing read
// at run time, no file, variable, argument or save, can turn it on.
#ifdef VELTRANO_EDITOR
inline constexpr bool EDITOR_BUILD = true;
#else
inline constexpr bool EDITOR_BUILD = false;
#endif

// Operating system, editor flag and clocks.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual std::string os_name() const = 0;  // "Android", "iOS" or another name
  static constexpr bool is_editor() { return EDITOR_BUILD; }
  virtual double unix_time() const = 0;    // seconds with fractions
  virtual std::int64_t monotonic_ms() const = 0;
};

// The platform of a desktop or headless run: real clocks.
class DesktopPlatform : public Platform {
 public:
  std::string os_name() const override;
  double unix_time() const override;
  std::int64_t monotonic_ms() const override;
};

}  // namespace veltrano::engine
