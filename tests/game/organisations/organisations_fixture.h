#pragma once
// The campus test run with the union service, the organisations' popups by
// name, a calendar and a union work event whose three grades change nothing
// but the action point.
#include "game/calendar/time_manager.h"
#include "support/campus_game_fixture.h"
#include "game/organisations/organisations_models.h"
#include "game/organisations/student_union_manager.h"
#include "game/people/npc_manager.h"

namespace veltrano::testing {

class OrganisationsTest : public CampusGameTest {
 protected:
  OrganisationsTest() {
    for (const AttrName& skill : SKILL_ATTRS)
      data->attributes_data.edit()[std::string(skill.key)] = Value{{"display_name", skill.name}, {"max_value", 999}};
    Value grades = Value::object();
    for (const char* g : {"好", "中", "坏"}) grades[g] = Value{{"text", std::string("学生会工作") + g}};
    data->generic_events_data.edit()[StudentUnionManager::WORK_EVENT] = grades;
    time = game.install_time_manager(std::make_unique<TimeManager>(game));
    union_manager = game.install_student_union_manager(std::make_unique<StudentUnionManager>(game));
    register_organisations_models(game);
  }

  // Puts the calendar and the run on an absolute week.
  void go_to_week(int week) {
    global->current_week = week;
    time->current_week = week;
    time->update_time_display();
  }
  Value& union_data() { return global->student_union_data.edit(); }

  struct Student {
    const char* id;
    const char* name;
    long long affection;
    Value skills = Value::object();
    bool known = true;
    Value basics = Value::object();
  };
  // A roster of just these students.
  NPCManager& roster(const std::vector<Student>& students) {
    NPCManager* npcs = game.npc_manager();
    if (!npcs) npcs = game.install_npc_manager(std::make_unique<NPCManager>(game));
    Value stored = Value::object();
    for (const Student& s : students)
      stored[s.id] = Value{{"name", s.name},
                           {"affection", s.affection},
                           {"basic_attrs", s.basics},
                           {"skill_attrs", s.skills},
                           {"is_known", s.known}};
    npcs->load_save_data(Value{{"npcs", stored}});
    return *npcs;
  }
  // The first popup of that name still open, as its model class.
  template <typename T>
  std::shared_ptr<T> open_popup(const std::string& name) const {
    for (const auto& popup : host.open_popups())
      if (popup->name() == name) return std::dynamic_pointer_cast<T>(popup);
    return nullptr;
  }

  TimeManager* time;
  StudentUnionManager* union_manager;
};

}  // namespace veltrano::testing
