# Flags shared by every target of ours. Floating point must stay bit-exact:
# no contraction into FMA, no fast-math. -fwrapv is a safety net only; game
# code wraps 32-bit arithmetic explicitly through the compat helpers.
include(${CMAKE_CURRENT_LIST_DIR}/DevBuild.cmake)
get_property(prison_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
prison_dev_build(PRISON_DEV_BUILD prison_dev_overruled "${IS_DEV}" "${CMAKE_BUILD_TYPE}" "${prison_multi_config}")
if(prison_dev_overruled)
  message(WARNING "IS_DEV is ON but this is not a developer build: ${prison_dev_overruled}.")
endif()

add_library(prison_flags INTERFACE)
target_compile_options(prison_flags INTERFACE
  -ffp-contract=off -fno-fast-math -fwrapv
  -Wall -Wextra -Wpedantic -Wno-unused-parameter)
target_compile_definitions(prison_flags INTERFACE
  PRISON_IS_DEV=${PRISON_DEV_BUILD}
  $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
if(PRISON_SANITIZE)
  target_compile_options(prison_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(prison_flags INTERFACE -fsanitize=address,undefined)
endif()
if(PRISON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PRISON_FUZZ needs clang (libFuzzer); use the fuzz preset")
  endif()
  # Every library carries the fuzzer's coverage hooks; only the fuzz targets
  # link the fuzzer's own main (tests/fuzz). -O1 keeps the runs fast while
  # the stacks stay readable. clang 14 cannot emit the function-type check
  # of indirect calls in a coroutine that also has coverage hooks, so that
  # one check of UBSan is left out.
  target_compile_options(prison_flags INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -O1 -g)
  target_link_options(prison_flags INTERFACE -fsanitize=address,undefined)
endif()
if(PRISON_TSAN)
  target_compile_options(prison_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(prison_flags INTERFACE -fsanitize=thread)
endif()

# The .cpp files of the calling folder: FLAT takes only the folder's own
# files, for folders whose subfolders are libraries of their own.
macro(prison_sources out flat)
  if(${flat})
    file(GLOB ${out} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB_RECURSE ${out} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  prison_drop_dev_sources(${out})
endmacro()

# A library per source folder, include root at src/. The test configurations
# (Debug builds) make them shared, so the many test programs do not each carry a copy of the
# whole game: smaller build folders and much shorter links.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT PRISON_FUZZ)
  set(prison_shared_default ON)
else()
  set(prison_shared_default OFF)
endif()
option(PRISON_SHARED_LIBS "Build the project's libraries as shared libraries" ${prison_shared_default})
function(prison_library name)
  cmake_parse_arguments(ARG "FLAT" "" "DEPS" ${ARGN})
  prison_sources(srcs ARG_FLAT)
  if(NOT srcs)
    # A library whose first sources have not landed yet: a header-only face.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE prison_flags ${ARG_DEPS})
    return()
  endif()
  if(PRISON_SHARED_LIBS)
    add_library(${name} SHARED ${srcs})
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC prison_flags ${ARG_DEPS})
endfunction()

# A test program per test folder; each test case runs in its own process.
# LABEL goes on every case: `threads` marks programs whose cases start
# threads, which the ThreadSanitizer configuration builds and runs; a case of
# any other program that starts a thread fails (tests/support/ThreadGuard.cpp).
# THREAD_SOURCES (relative to the folder) go into a program of their own,
# <name>_threads, labelled threads, so that the ThreadSanitizer build compiles
# only them. PROPERTIES are further CTest properties of every case.
function(prison_test name)
  cmake_parse_arguments(ARG "FLAT" "LABEL" "DEPS;PROPERTIES;THREAD_SOURCES" ${ARGN})
  prison_sources(srcs ARG_FLAT)
  if(ARG_THREAD_SOURCES)
    list(TRANSFORM ARG_THREAD_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM srcs ${ARG_THREAD_SOURCES})
    prison_test_sources(${name}_threads SOURCES ${ARG_THREAD_SOURCES} DEPS ${ARG_DEPS} LABEL threads
      PROPERTIES ${ARG_PROPERTIES})
  endif()
  if(NOT srcs)
    # A test folder whose first files have not landed yet.
    return()
  endif()
  prison_test_sources(${name} SOURCES ${srcs} DEPS ${ARG_DEPS} LABEL "${ARG_LABEL}" PROPERTIES ${ARG_PROPERTIES})
endfunction()

# A test program from a given source list.
function(prison_test_sources name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE prison_flags test_support test_sanitizer_options ${ARG_DEPS}
    GTest::gtest GTest::gmock GTest::gtest_main)
  # Property values must not hold a `;`: the discovery splits them into
  # names and values.
  set(props "")
  if(ARG_LABEL)
    list(APPEND props LABELS ${ARG_LABEL})
  endif()
  if(ARG_LABEL STREQUAL "threads")
    set_property(GLOBAL APPEND PROPERTY PRISON_THREAD_TESTS ${name})
  else()
    target_link_libraries(${name} PRIVATE test_thread_guard)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${props} ${ARG_PROPERTIES})
endfunction()
