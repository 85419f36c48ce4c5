/*
 * Stands in for the audio output by writing each call into public fields that a test can read.
 * Buses and volumes are kept apart, so a volume can be set for a bus that was never ensured.
 * Loading replaces the remembered path and bus, while starts and clicks are only counted.
 */
#pragma once
// A mixer that plays nothing and remembers what it was told.
#include <map>
#include <string>
#include <vector>

#include "engine/ports.h"

namespace veltrano::fakes {

class FakeAudio : public engine::AudioOut {
 public:
  void ensure_bus(const std::string& bus) override {
    if (!has_bus(bus)) buses.push_back(bus);
  }
  bool has_bus(const std::string& bus) const override {
    for (auto& b : buses)
      if (b == bus) return true;
    return false;
  }
  void set_bus_volume_db(const std::string& bus, double db) override { volume_db[bus] = db; }
  double bus_volume_db(const std::string& bus) const override {
    auto it = volume_db.find(bus);
    // A bus whose volume was never set reads as 0 dB, which is unchanged gain.
    return it == volume_db.end() ? 0.0 : it->second;
  }
  bool has_music() const override { return !music.empty(); }
  void load_music(const std::string& path, const std::string& bus) override { music = path, music_bus = bus; }
  void play_music() override { ++music_starts; }
  // Stays true from the first start on, even after another track is loaded.
  bool music_playing() const override { return music_starts > 0; }
  bool has_click() const override { return !click.empty(); }
  void load_click(const std::string& path, const std::string& bus) override { click = path, click_bus = bus; }
  void play_click() override { ++clicks; }

  std::vector<std::string> buses;
  std::map<std::string, double> volume_db;
  std::string music, music_bus, click, click_bus;
  int music_starts = 0;
  int clicks = 0;
};

}  // namespace veltrano::fakes
