#pragma once
// How a tile of the location grid looks: its picture by entry name, its
// background by style, and the cost icons that tell what an action takes,
// read from the prices the handlers charge.
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// Tile styles: the top level, the school's buildings, a place's actions,
// and the way back.
inline constexpr std::string_view STYLE_ROOT = "root";
inline constexpr std::string_view STYLE_LOCATION = "location";
inline constexpr std::string_view STYLE_ACTION = "action";
inline constexpr std::string_view STYLE_LEAVE = "leave";
inline constexpr std::string_view LEAVE = "离开";

struct CostIcons {
  long long money = 0;  // the amount shown by the money icon; 0 shows none
  bool energy = false;
};

struct Tile {
  std::string name;
  std::string style;
  std::string picture;     // resource path
  std::string background;  // resource path
  CostIcons costs;
};

// "UI/LOCATION/<word>.png"; "离开" likai, an unknown name guangchang.
std::string tile_picture(std::string_view name);
// Whether the entry has a picture of its own rather than the fallback.
bool has_own_tile_picture(std::string_view name);
// Every picture a tile can show, the fallback included, each once.
std::vector<std::string> tile_pictures();
std::string tile_background(std::string_view style);
// Only actions show costs, except those that open a screen of their own.
CostIcons tile_cost_icons(std::string_view name, std::string_view style);
Tile make_tile(std::string name, std::string style);

}  // namespace veltrano
