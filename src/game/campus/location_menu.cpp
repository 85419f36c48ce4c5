/*
 * Supplies the campus menus as a map from place to list of entries, taken whole from the loaded
 * data or from the built-in table, and normalised so that each value is a list.
 */
#include "game/campus/location_menu.h"

#include "game/core/game.h"
#include "game/data/data_manager.h"

namespace veltrano {

Value built_in_location_events() {
  return Value{
      {"校内", {"图书馆", "学院", "食堂", "宿舍", "活动中心", "广场", "社团", "操场"}},
      {"校外", {"商城", "培训机构", "游乐园", "剧场", "体育馆", "艺术馆", "公园", "办公楼"}},
      {"图书馆", {"电脑", "复习", "读书", "勤工俭学"}},
      {"学院", {"上课", "学生会"}},
      {"食堂", {"吃饭", "勤工俭学"}},
      {"宿舍", {"电脑", "休息"}},
      {"活动中心", {"外语角", "参加活动", "举办活动"}},
      {"广场", {"闲逛", "医务室", "听取评价"}},
      {"社团", {"我的社团", "社团活动"}},
      {"操场", Value::array({"运动"})},
      {"商城", {"购物", "美容", "按摩"}},
      {"培训机构", {"学习绘画", "学习唱歌", "学习计算机", "学习写作"}},
      {"游乐园", Value::array({"游玩"})},
      {"剧场", {"看演出", "当群演"}},
      {"体育馆", {"看比赛", "看演唱会"}},
      {"艺术馆", {"看艺术展", "兼职"}},
      {"公园", {"散步", "公益活动"}},
      {"办公楼", Value::array({"实习"})},
  };
}

Value load_location_events(const Game& game) {
  static const Value built_in = built_in_location_events();
  const Value* source = &built_in;
  if (const DataManager* data = game.data_manager()) {
    const Value& shipped = get(data->locations_data, "location_events");
    // The two sources are not merged: one entry in the data is enough to replace the whole
    // built-in table.
    if (shipped.is_object() && !shipped.empty()) source = &shipped;
  }

  Value menus = Value::object();
  for (const auto& [key, entries] : source->items()) menus[key] = entries.is_array() ? entries : Value::array();
  // Copied after the lists are cleaned, so the school's menu is a list too. It replaces an entry
  // already named 学校.
  if (has(menus, "校内")) menus["学校"] = menus["校内"];
  return menus;
}

}  // namespace veltrano
