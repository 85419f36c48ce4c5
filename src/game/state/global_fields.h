#pragma once
// The run's state fields by name, for tools that read and set the state
// directly (the console, the developer panel). A path is a field name
// followed by dictionary keys or list indices: "other_attrs.money",
// "course_selection.selected_courses.0".
#include "engine/value.h"

#include <optional>
#include <string>

namespace veltrano {

class Global;

// The value at path, or nullopt for an unknown field or a missing key.
std::optional<Value> get_global_path(const Global& global, const std::string& path);
// Sets the value at path; false (and nothing changed) for an unknown field,
// a missing parent or a value of the wrong kind for a typed field.
bool set_global_path(Global& global, const std::string& path, const Value& value);
}  // namespace veltrano
