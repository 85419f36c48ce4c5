/*
 * Lets the console read and write students by text path: npcs lists a summary of the roster,
 * npcs.3 gives one record and npcs.3.affection one field. split takes the path apart and find
 * turns its student part into a record, for reading and writing alike. Only affection and is_known
 * can be written.
 */
#include "npc_paths.h"

#include "game/people/npc_manager.h"

namespace veltrano::cli {

namespace {

constexpr std::string_view ROOT = "npcs";

struct StudentPath {
  std::string student;  // index or id
  std::string field;    // "" for the whole record
};

std::optional<StudentPath> split(const std::string& path) {
  // At least one character must follow the dot, so `npcs.` alone gives nullopt although
  // is_npc_path accepts it.
  if (path.size() <= ROOT.size() + 1 || path.compare(0, ROOT.size() + 1, "npcs.") != 0) return std::nullopt;
  const std::string rest = path.substr(ROOT.size() + 1);
  const auto dot = rest.rfind('.');
  // An id holds a dot of its own (the clock's fraction): only a last part
  // that names a field is taken as one.
  if (dot != std::string::npos) {
    const std::string field = rest.substr(dot + 1);
    // For an id 12.5, `npcs.12.5.affection` splits into 12.5 and affection. In `npcs.12.5` the
    // last part, 5, names no field, so 12.5 stays whole.
    if (has(NPCData{}.to_value(), field)) return StudentPath{rest.substr(0, dot), field};
  }
  return StudentPath{rest, ""};
}

const NPCData* find(const NPCManager& npcs, const std::string& student) {
  // An id is tried first, so it wins over an index written the same way.
  if (const NPCData* by_id = npcs.get_npc(student)) return by_id;
  // At most four digits get through, so stoul can neither throw nor overflow.
  if (student.empty() || student.find_first_not_of("0123456789") != std::string::npos || student.size() > 4)
    return nullptr;
  const std::size_t index = std::stoul(student);
  return index < npcs.size() ? &npcs.npcs()[index] : nullptr;
}

}  // namespace

bool is_npc_path(const std::string& path) { return path == ROOT || path.rfind("npcs.", 0) == 0; }

std::optional<Value> get_npc_path(const NPCManager& npcs, const std::string& path) {
  if (path == ROOT) {
    Value list = Value::array();
    for (std::size_t i = 0; i < npcs.size(); ++i) {
      const NPCData& npc = npcs.npcs()[i];
      list.push_back(Value{{"index", i},
                           {"id", npc.id},
                           {"name", npc.name},
                           {"gender", npc.gender},
                           {"affection", npc.affection},
                           {"known", npc.counts_as_known()},
                           {"soul_mate", npc.is_soul_mate}});
    }
    return list;
  }
  const auto parts = split(path);
  const NPCData* npc = parts ? find(npcs, parts->student) : nullptr;
  if (!npc) return std::nullopt;
  const Value record = npc->to_value();
  if (parts->field.empty()) return record;
  return record[parts->field];
}

bool set_npc_path(NPCManager& npcs, const std::string& path, const Value& value) {
  const auto parts = split(path);
  const NPCData* found = parts ? find(npcs, parts->student) : nullptr;
  // find gives a const record, so its id is looked up again for one that can be changed.
  NPCData* npc = found ? npcs.get_npc(found->id) : nullptr;
  if (!npc) return false;
  if (parts->field == "affection" && value.is_number_integer()) {
    npc->affection = value.get<long long>();
    return true;
  }
  if (parts->field == "is_known" && value.is_boolean()) {
    npc->is_known = value.get<bool>();
    return true;
  }
  // Another field, or a value of the wrong type, ends here with the student unchanged.
  return false;
}

}  // namespace veltrano::cli
