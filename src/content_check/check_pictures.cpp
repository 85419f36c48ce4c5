// Pictures and sounds that the game names by a fixed path. A missing one is a
// warning: each has a fallback or simply stays blank or silent.
#include <map>

#include "content_check/check_context.h"
#include "content_check/tables.h"
#include "game/campus/location_tiles.h"
#include "game/career/computer_desk.h"
#include "game/endings/ending_record.h"
#include "game/start/main_menu.h"

namespace veltrano::content::detail {

// Gathers every path with the effect of its absence in one list, then tests the whole list in a
// single loop. A further picture only needs an entry in the list. Entries are not merged, so a
// path listed twice is reported and counted twice.
void check_pictures(Context& ctx) {
  struct Named {
    std::string path;
    // Printed straight after "missing: ", so it reads as the rest of that sentence.
    std::string when_missing;
  };
  std::vector<Named> named;
  for (const auto& path : tile_pictures()) named.push_back({path, "the menu tile has no picture"});
  // The 0 is part of the literal, giving event_di_01 to event_di_03; the numbering holds only for
  // single digits.
  for (int i = 1; i <= 3; ++i)
    named.push_back({"UI/new_ui/event_di_0" + std::to_string(i) + ".png", "menu tiles have no background"});
  const std::string fallback_icon = ComputerDesk::FALLBACK_ICON;
  for (const DeskApp& app : desk_apps())
    named.push_back({std::string(app.icon), "the computer shows " + fallback_icon + " instead"});
  // Listed in its own right because the warnings for the desk apps promise this icon as the
  // replacement.
  named.push_back({fallback_icon, "computer apps without their own icon show nothing"});
  for (const MenuLook& look : MainMenu::LOOKS) named.push_back({look.pattern, "the main menu has no background pattern"});
  for (const char* p : {"UI/new_ui/normal_di_09.png", "UI/new_ui/normal_di_10.png", "UI/new_ui/normal_di_11.png"})
    named.push_back({p, "talent cards have no rarity frame"});
  for (const char* p : {"UI/attr_di.png", "UI/attr_di_1.png"}) named.push_back({p, "attribute boxes have no background"});
  named.push_back({"UI/ending_icon_1.png", "gallery cards have no icon"});
  named.push_back({"UI/achivement_icon.png", "achievement items have no icon"});
  named.push_back({"UI/chengjiu.png", "unlock notifications have no picture"});
  for (const char* p : endings::MEDAL_PICTURES) named.push_back({p, "the ending panel shows no medal"});
  // Each group is a pair of ids, and both get an entry, so the file name of an icon follows from
  // the id.
  for (const auto& [a, b] : life_view_groups())
    for (auto id : {a, b})
      named.push_back({"UI/new_ui/" + std::string(id) + "_icon.png", "the life-philosophy item shows no icon"});
  named.push_back({"audio/music_1775842056939.ogg", "the game has no background music"});
  named.push_back({"audio/ui_click.ogg", "buttons make no click sound"});
  // A folder that is missing altogether is reported once instead of file by file.
  std::map<std::string, int> missing_folders;
  for (const auto& n : named) {
    // Cuts at the last slash: "UI/new_ui/normal_di_09.png" gives "UI/new_ui". A path without a
    // slash would come back whole and be taken for a folder.
    const std::string folder = n.path.substr(0, n.path.rfind('/'));
    std::error_code ec;
    // With the error code the query does not throw, and a folder that cannot be examined counts as
    // missing. Nested folders are counted apart: without UI, both "UI" and "UI/new_ui" get their
    // own warning.
    if (!std::filesystem::is_directory(ctx.assets() / folder, ec))
      ++missing_folders[folder];
    else if (!ctx.asset_exists(n.path))
      ctx.warning("assets", n.path, "", "missing: " + n.when_missing);
  }
  // Runs after the loop because the counts are complete only then; the map puts the folders in
  // sorted order.
  for (const auto& [folder, count] : missing_folders)
    ctx.warning("assets", folder + "/", "", "folder is missing, so none of the " + std::to_string(count) + " pictures or sounds the game names in it exist");
}

}  // namespace veltrano::content::detail
