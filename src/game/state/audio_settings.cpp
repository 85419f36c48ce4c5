/*
 * Reads the music and sound volumes from the settings file, writes them back and applies them to
 * the audio output. A volume is a fraction from 0 to 1; level_of turns it into a whole level up to
 * MAX_LEVEL, and linear_to_db into decibels for a bus. start_audio ties the path together: volumes
 * first, then loading, then playing.
 */
#include "game/state/audio_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/ini.h"
#include "game/core/game.h"
#include "game/state/settings_file.h"

namespace veltrano::audio {

namespace {

double clamp_volume(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

// A value that is not a number or not finite gives the default, while a finite one out of range is
// clamped: 1.7 reads as 1.0.
double read_key(const engine::Ini& ini, const char* key, double dflt) {
  const Value v = ini.get(SETTINGS_SECTION, key, dflt);
  if (!is_number(v)) return dflt;
  const double d = to_real(v, dflt);
  return std::isfinite(d) ? clamp_volume(d) : dflt;
}

}  // namespace

double linear_to_db(double volume) {
  // The negated test also catches NaN, and zero must not reach log10, which would give minus
  // infinity. Above it, 1.0 gives 0 dB and 0.5 about -6 dB.
  if (!(volume > 0.0)) return SILENT_DB;
  return 20.0 * std::log10(volume);
}

Volumes read_volumes(Game& game) {
  Volumes out;
  const std::optional<engine::Ini> ini = settings_file::read(game);
  if (!ini) return out;
  out.music = read_key(*ini, MUSIC_KEY, DEFAULT_MUSIC_VOLUME);
  out.sound = read_key(*ini, SOUND_KEY, DEFAULT_SOUND_VOLUME);
  return out;
}

int level_of(double volume) {
  return std::clamp(static_cast<int>(std::lround(clamp_volume(volume) * MAX_LEVEL)), 0, MAX_LEVEL);
}

bool write_levels(Game& game, int music_level, int sound_level) {
  // The cast keeps the division from being integral, which would turn each level below MAX_LEVEL
  // into 0.
  const double music = std::clamp(music_level, 0, MAX_LEVEL) / static_cast<double>(MAX_LEVEL);
  const double sound = std::clamp(sound_level, 0, MAX_LEVEL) / static_cast<double>(MAX_LEVEL);
  return settings_file::write_section(game, SETTINGS_SECTION, {{MUSIC_KEY, music}, {SOUND_KEY, sound}});
}

void apply_volumes(engine::AudioOut& out, const Volumes& volumes) {
  out.ensure_bus(MUSIC_BUS);
  out.ensure_bus(SOUND_BUS);
  out.set_bus_volume_db(MUSIC_BUS, linear_to_db(volumes.music));
  out.set_bus_volume_db(SOUND_BUS, linear_to_db(volumes.sound));
}

// Loading and playing are each conditional, so a repeated call applies the volumes again without
// reloading loaded sounds or restarting music that plays.
void start_audio(Game& game) {
  engine::AudioOut* out = game.audio();
  if (!out) return;
  apply_volumes(*out, read_volumes(game));
  // Missing sound files leave the players silent; nothing is reported.
  if (!out->has_music() && game.resources().exists(MUSIC_TRACK)) out->load_music(MUSIC_TRACK, MUSIC_BUS);
  if (!out->has_click() && game.resources().exists(CLICK_SOUND)) out->load_click(CLICK_SOUND, SOUND_BUS);
  if (out->has_music() && !out->music_playing()) out->play_music();
}

void play_click(Game& game) {
  if (engine::AudioOut* out = game.audio(); out && out->has_click()) out->play_click();
}

}  // namespace veltrano::audio
