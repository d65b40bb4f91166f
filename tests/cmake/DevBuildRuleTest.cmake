cmake_minimum_required(VERSION 3.25)
# Run with `cmake -P`: the developer-build rule of cmake/DevBuild.cmake over
# a table of options and build types. A developer build is never a release
# configuration, whatever the option says.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DevBuild.cmake)

set(failures 0)
# option | build type | multi-config generator | developer build | overruled
set(cases
  "ON|Debug|OFF|1|OFF"
  "ON||OFF|1|OFF"
  "ON|debug|OFF|1|OFF"
  "OFF|Debug|OFF|0|OFF"
  "OFF|Release|OFF|0|OFF"
  "ON|Release|OFF|0|ON"
  "ON|release|OFF|0|ON"
  "ON|RelWithDebInfo|OFF|0|ON"
  "ON|MinSizeRel|OFF|0|ON"
  "ON|Debug|ON|0|ON"
  "1|Debug|OFF|1|OFF"
  "0|Debug|OFF|0|OFF")
foreach(c ${cases})
  string(REPLACE "|" ";" f "${c}")
  list(GET f 0 option)
  list(GET f 1 type)
  list(GET f 2 multi)
  list(GET f 3 want)
  list(GET f 4 want_overruled)
  prison_dev_build(got why "${option}" "${type}" "${multi}")
  if(why)
    set(overruled ON)
  else()
    set(overruled OFF)
  endif()
  if(NOT got STREQUAL want OR NOT overruled STREQUAL want_overruled)
    message(SEND_ERROR "IS_DEV=${option}, build type '${type}', multi-config ${multi}: "
                       "developer build ${got} (want ${want}), overruled ${overruled} (want ${want_overruled}) ${why}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

# Developer-only sources are those in a dev/ folder inside the project;
# the folders above the project do not count.
set(PROJECT_SOURCE_DIR "/home/dev/prison")
set(sources
  /home/dev/prison/src/game/devtools/TestLabManager.cpp
  /home/dev/prison/src/game/devtools/dev/DevTesterManager.cpp
  /home/dev/prison/src/game/ads/dev/sub/AdTestUI.cpp
  /home/dev/prison/src/game/devices/Device.cpp)
set(PRISON_DEV_BUILD 0)
set(kept ${sources})
prison_drop_dev_sources(kept)
set(want_kept
  /home/dev/prison/src/game/devtools/TestLabManager.cpp
  /home/dev/prison/src/game/devices/Device.cpp)
if(NOT kept STREQUAL want_kept)
  message(SEND_ERROR "without the flag kept '${kept}', want '${want_kept}'")
  math(EXPR failures "${failures} + 1")
endif()
set(PRISON_DEV_BUILD 1)
set(kept ${sources})
prison_drop_dev_sources(kept)
if(NOT kept STREQUAL sources)
  message(SEND_ERROR "a developer build dropped sources: kept '${kept}'")
  math(EXPR failures "${failures} + 1")
endif()

if(failures)
  message(FATAL_ERROR "${failures} case(s) of the developer-build rule failed")
endif()
