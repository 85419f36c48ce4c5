#pragma once
// The roster as the console reads and changes it: `npcs` lists every
// student (index, id, name, gender, affection, known, soul mate); a student
// is `npcs.N` (roster order from 0) or `npcs.<id>`, and `npcs.N.field` one
// of its fields. Only `affection` and `is_known` can be set.
#include <optional>
#include <string>

#include "engine/value.h"

namespace veltrano {
class NPCManager;
}

namespace veltrano::cli {

bool is_npc_path(const std::string& path);
std::optional<Value> get_npc_path(const NPCManager& npcs, const std::string& path);
bool set_npc_path(NPCManager& npcs, const std::string& path, const Value& value);

}  // namespace veltrano::cli
