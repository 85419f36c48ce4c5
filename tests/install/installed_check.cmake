# Installs the build into a fresh prefix and runs the installed console's
# content check with no --assets option: it must find the installed assets
# beside its own bin/ folder, not the source tree's.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
foreach(file share/applications/veltrano.desktop share/metainfo/io.veltrano.Veltrano.metainfo.xml
             share/icons/hicolor/48x48/apps/veltrano.png bin/veltrano
             lib/veltrano/libveltrano_audio_device.so)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Started by name from PATH, as a desktop or a shell starts it.
set(ENV{PATH} "${PREFIX}/bin:$ENV{PATH}")
execute_process(COMMAND sh -c "exec veltrano-cli check" WORKING_DIRECTORY "${PREFIX}"
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE checked)
message("${out}")
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "installed veltrano-cli check failed (${checked})")
endif()
if(NOT out MATCHES "assets: ${PREFIX}/share/veltrano/assets\n")
  message(FATAL_ERROR "the installed console did not use the installed assets")
endif()
file(REMOVE_RECURSE "${PREFIX}")
