#pragma once
// What the campus actions need from services that other parts of the game
// provide: the roster of the other students and the internship work
// (career/internship_work.h). Each is a small interface that its service
// implements; the campus runs with a null pointer for a service the game does
// not have, and then does what the rules say for its absence.
#include "engine/value.h"
#include "game/career/internship_work.h"

#include <string>
#include <vector>

namespace veltrano {

struct RosterStudent {
  std::string id;
  std::string name;
  long long affection = 0;
  bool known = false;
};

class CampusRoster {
 public:
  virtual ~CampusRoster() = default;
  // Every student, in roster order.
  virtual std::vector<RosterStudent> students() const = 0;
  // Makes an unmet student known with the given affection.
  virtual void get_to_know(const std::string& id, long long affection) = 0;
  virtual void increase_affection(const std::string& id, long long amount) = 0;
  // "" without a soul mate.
  virtual std::string soul_mate_name() const = 0;
  // A first-visit encounter ("first_dorm", "first_academy"): {success,
  // message, new_npcs}, or an empty dictionary.
  virtual Value trigger_npc_encounter(const std::string& trigger_type) = 0;
};

}  // namespace veltrano
