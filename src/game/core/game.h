#pragma once
// The one object that owns a running game: the frame scheduler, the random
// source, the log, the file roots, the ports to the platform and every
// service. Services reach each other through it; an accessor returns null
// when its service was not created, and callers then skip the step.
#include "engine/content_cache.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/ports.h"
#include "engine/rng.h"
#include "engine/scheduler.h"
#include "engine/signal.h"
#include "game/core/screen_registry.h"

#include <memory>

namespace veltrano {

class Global;
class DataManager;
class GameData;
class TimeManager;
class EventManager;
class NPCManager;
class StudentUnionManager;
class EndingManager;
class TipsManager;
class AdManager;
class InternshipManager;
class AchievementManager;
class RandomEventManager;
class PopupService;

// Owns a service whose class may be incomplete where the slot is declared.
template <typename T>
class ServiceSlot {
 public:
  template <typename U>
  U* reset(std::unique_ptr<U> service) {
    U* raw = service.release();
    ptr_ = Ptr(raw, [](T* t) { delete static_cast<U*>(t); });
    return raw;
  }
  void clear() { ptr_.reset(); }
  T* get() const { return ptr_.get(); }

 private:
  using Ptr = std::unique_ptr<T, void (*)(T*)>;
  Ptr ptr_{nullptr, [](T*) {}};
};

struct GameOptions {
  std::filesystem::path assets_dir;  // the resource directory
  std::filesystem::path data_dir;    // the per-user data directory
  std::uint64_t seed = 0x5eed;
  // Keeps the per-user files in memory (the headless sim); data_dir unused.
  bool in_memory_user_files = false;
  // Content files parsed by another game of the process; null: this game
  // parses every file it reads itself.
  std::shared_ptr<engine::ContentCache> content_cache = nullptr;
};

class Game {
 public:
  explicit Game(GameOptions options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  engine::Scheduler& scheduler() { return scheduler_; }
  engine::Rng& rng() { return rng_; }
  engine::Log& log() { return log_; }
  engine::ResourceFiles& resources() { return resources_; }
  engine::UserFiles& user_files() { return user_files_; }
  engine::ContentCache& content_cache() { return *content_cache_; }
  const GameOptions& options() const { return options_; }
  // Screen and popup models by name.
  ScreenRegistry& screens() { return screens_; }
  const ScreenRegistry& screens() const { return screens_; }

  // Ports; null until the host sets them (tests may leave them null).
  engine::PopupHost* popup_host() const { return popup_host_; }
  engine::ScreenHost* screen_host() const { return screen_host_; }
  engine::AudioOut* audio() const { return audio_; }
  engine::AdPlugin* ad_plugin() const { return ad_plugin_; }
  engine::Platform& platform() const { return *platform_; }
  void set_popup_host(engine::PopupHost* host) { popup_host_ = host; }
  void set_screen_host(engine::ScreenHost* host) { screen_host_ = host; }
  void set_audio(engine::AudioOut* audio) { audio_ = audio; }
  void set_ad_plugin(engine::AdPlugin* plugin) { ad_plugin_ = plugin; }
  void set_platform(engine::Platform* platform) { platform_ = platform ? platform : &desktop_platform_; }
  // Name of the current screen, "" without a screen host.
  std::string current_screen() const { return screen_host_ ? screen_host_->current_screen() : ""; }
  // Asked for by an action taken in a popup over a screen: the current
  // screen redraws its values (the main screen its bars and panel).
  Signal<> redraw_requested;

  Global* global() const { return global_.get(); }
  DataManager* data_manager() const { return data_manager_.get(); }
  GameData* game_data() const { return game_data_.get(); }
  TimeManager* time_manager() const { return time_manager_.get(); }
  EventManager* event_manager() const { return event_manager_.get(); }
  NPCManager* npc_manager() const { return npc_manager_.get(); }
  StudentUnionManager* student_union_manager() const { return student_union_manager_.get(); }
  EndingManager* ending_manager() const { return ending_manager_.get(); }
  TipsManager* tips_manager() const { return tips_manager_.get(); }
  AdManager* ad_manager() const { return ad_manager_.get(); }
  InternshipManager* internship_manager() const { return internship_manager_.get(); }
  AchievementManager* achievement_manager() const { return achievement_manager_.get(); }
  RandomEventManager* random_event_manager() const { return random_event_manager_.get(); }
  // The popup service as the feedback helpers see it (core/feedback.h).
  PopupService* popups() const { return popups_; }

  // Installing a service hands it to the game; returns the raw pointer.
  template <typename U> U* install_global(std::unique_ptr<U> s) { return global_.reset(std::move(s)); }
  template <typename U> U* install_data_manager(std::unique_ptr<U> s) { return data_manager_.reset(std::move(s)); }
  template <typename U> U* install_game_data(std::unique_ptr<U> s) { return game_data_.reset(std::move(s)); }
  template <typename U> U* install_time_manager(std::unique_ptr<U> s) { return time_manager_.reset(std::move(s)); }
  template <typename U> U* install_event_manager(std::unique_ptr<U> s) { return event_manager_.reset(std::move(s)); }
  template <typename U> U* install_npc_manager(std::unique_ptr<U> s) { return npc_manager_.reset(std::move(s)); }
  template <typename U> U* install_student_union_manager(std::unique_ptr<U> s) { return student_union_manager_.reset(std::move(s)); }
  template <typename U> U* install_ending_manager(std::unique_ptr<U> s) { return ending_manager_.reset(std::move(s)); }
  template <typename U> U* install_tips_manager(std::unique_ptr<U> s) {
    U* tips = tips_manager_.reset(std::move(s));
    popups_ = tips;
    return tips;
  }
  template <typename U> U* install_ad_manager(std::unique_ptr<U> s) { return ad_manager_.reset(std::move(s)); }
  template <typename U> U* install_internship_manager(std::unique_ptr<U> s) { return internship_manager_.reset(std::move(s)); }
  template <typename U> U* install_achievement_manager(std::unique_ptr<U> s) { return achievement_manager_.reset(std::move(s)); }
  template <typename U> U* install_random_event_manager(std::unique_ptr<U> s) { return random_event_manager_.reset(std::move(s)); }

 private:
  GameOptions options_;
  engine::Scheduler scheduler_;
  engine::Rng rng_;
  engine::Log log_;
  engine::ResourceFiles resources_;
  engine::UserFiles user_files_;
  std::shared_ptr<engine::ContentCache> content_cache_;
  ScreenRegistry screens_;
  engine::DesktopPlatform desktop_platform_;
  engine::Platform* platform_ = &desktop_platform_;
  engine::PopupHost* popup_host_ = nullptr;
  engine::ScreenHost* screen_host_ = nullptr;
  engine::AudioOut* audio_ = nullptr;
  engine::AdPlugin* ad_plugin_ = nullptr;

  // Declared in creation order; destroyed in reverse by ~Game.
  ServiceSlot<DataManager> data_manager_;
  ServiceSlot<GameData> game_data_;
  ServiceSlot<EventManager> event_manager_;
  ServiceSlot<Global> global_;
  ServiceSlot<InternshipManager> internship_manager_;
  ServiceSlot<AchievementManager> achievement_manager_;
  ServiceSlot<RandomEventManager> random_event_manager_;
  ServiceSlot<TimeManager> time_manager_;
  ServiceSlot<NPCManager> npc_manager_;
  ServiceSlot<StudentUnionManager> student_union_manager_;
  ServiceSlot<EndingManager> ending_manager_;
  ServiceSlot<TipsManager> tips_manager_;
  ServiceSlot<AdManager> ad_manager_;
  PopupService* popups_ = nullptr;  // the tips manager
};

}  // namespace veltrano
