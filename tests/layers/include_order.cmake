# Fails when a file of src/game includes a folder above its own. The folders
# of src/game, bottom to top: a file may include its own folder and the
# folders below it, never one above. A new folder is added here, in its
# place, before it gets its first file.
#
# Run: cmake -DSOURCE_DIR=<repo> -P tests/layers/include_order.cmake
set(LAYERS
  core          # Game, its service slots, screen registry, screen changes
  data          # the catalogue: content files read once
  messages      # TipsManager: floating tips, messages, confirms, named popups
  state         # Global (the run), attribute keys, save record and fields, audio settings
  ads           # the ad service
  meta          # achievements, shop, elite points
  events        # EventManager, random events, event results
  people        # the other students, encounters, relationships
  calendar      # TimeManager: weeks, allowance, diet, the weekly cycle's order
  academics     # courses, classes, scores, transcript, term summary
  career        # the computer desk, mail, resume, internships
  organisations # student union, clubs, school-wide and hosted activities
  endings       # ending judgement, ending screen, gallery
  campus        # main screen, location grid, campus actions
  saving        # the save codec, files, restore and the save operations of Global
  start         # main menu and the creation of a run
  debug         # the developer panel, in developer builds only
  flows         # week ends, term ends and the end of a run; the game's setup
  autoplay      # simulated players and the headless session
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
set(game_dir "${SOURCE_DIR}/src/game")
file(GLOB_RECURSE files RELATIVE "${game_dir}" "${game_dir}/*.h" "${game_dir}/*.cpp")
list(SORT files)

set(faults "")
foreach(rel ${files})
  string(REGEX MATCH "^[^/]+" own "${rel}")
  list(FIND LAYERS "${own}" own_index)
  if(rel STREQUAL own OR own_index EQUAL -1)
    list(APPEND faults "src/game/${rel}: not in a folder of the layer order")
    continue()
  endif()
  file(STRINGS "${game_dir}/${rel}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"game/([^\"]*)\".*$" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" folder "${target}")
    list(FIND LAYERS "${folder}" target_index)
    if(target STREQUAL folder OR target_index EQUAL -1)
      list(APPEND faults "src/game/${rel}: includes game/${target}, which is in no folder of the layer order")
    elseif(target_index GREATER own_index)
      list(APPEND faults "src/game/${rel}: ${own} includes game/${target}, from ${folder}, a higher layer")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "${count} include(s) against the layer order:\n  ${listed}")
endif()
list(LENGTH files count)
message(STATUS "${count} files of src/game follow the layer order")
