#pragma once
// The game's sound: one looping music track on the channel "BGM", one click
// on "SFX", and the two volumes the player keeps in settings.cfg.
#include <string>

namespace veltrano {

class Game;

namespace engine {
class AudioOut;
}

namespace audio {

inline constexpr const char* MUSIC_BUS = "BGM";
inline constexpr const char* SOUND_BUS = "SFX";
inline constexpr const char* MUSIC_TRACK = "audio/music_1775842056939.ogg";
inline constexpr const char* CLICK_SOUND = "audio/ui_click.ogg";
inline constexpr const char* SETTINGS_SECTION = "audio";
inline constexpr const char* MUSIC_KEY = "bgm_volume";
inline constexpr const char* SOUND_KEY = "sfx_volume";
// Used when the file or a key is missing, at start-up and in the settings
// popup alike, so opening the popup never jumps the music to full volume.
inline constexpr double DEFAULT_MUSIC_VOLUME = 0.2;
inline constexpr double DEFAULT_SOUND_VOLUME = 1.0;
inline constexpr double SILENT_DB = -80.0;
inline constexpr int MAX_LEVEL = 10;

struct Volumes {
  double music = DEFAULT_MUSIC_VOLUME;
  double sound = DEFAULT_SOUND_VOLUME;
};

// 0 or less is silence (-80 dB); otherwise 20 * log10(v).
double linear_to_db(double volume);
// The volumes of settings.cfg, each clamped into [0, 1]; the defaults for a
// missing, unreadable or garbled file and for a key that is not a number.
Volumes read_volumes(Game& game);
// Replaces the audio section of settings.cfg with its two keys, written as
// level / 10; the other sections stay. False when the file could not be written.
bool write_levels(Game& game, int music_level, int sound_level);
// round(volume * 10), within 0..10.
int level_of(double volume);

// Finds or adds the two channels and sets their volumes.
void apply_volumes(engine::AudioOut& out, const Volumes& volumes);
// Start-up, once per process: channels, volumes from the file, the music
// started and the click loaded when their files exist.
void start_audio(Game& game);
// What every button press does: restart the click, when there is one.
void play_click(Game& game);

}  // namespace audio
}  // namespace veltrano
