# Fails when BINARY holds a trace of the developer tools: the developer
# panel's class or popup name, or the text of the editor's free reward.
if(NOT BINARY OR NOT EXISTS "${BINARY}")
  message(FATAL_ERROR "check_no_dev_tools: no binary '${BINARY}'")
endif()
file(STRINGS "${BINARY}" found ENCODING UTF-8 REGEX "DebugPanel|debug_panel|【编辑器】")
if(found)
  list(GET found 0 first)
  message(FATAL_ERROR "${BINARY} holds developer tools: ${first}")
endif()
message(STATUS "${BINARY}: no developer tools")
