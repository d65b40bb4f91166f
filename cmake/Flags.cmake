# Flags shared by every target of ours. Floating point must stay bit-exact:
# no contraction into FMA, no fast-math. -fwrapv is a safety net only; game
# code wraps 32-bit arithmetic explicitly through the compat helpers.
add_library(prison_flags INTERFACE)
target_compile_options(prison_flags INTERFACE
  -ffp-contract=off -fno-fast-math -fwrapv
  -Wall -Wextra -Wpedantic -Wno-unused-parameter)
target_compile_definitions(prison_flags INTERFACE
  $<$<BOOL:${IS_DEV}>:PRISON_IS_DEV=1>
  $<$<BOOL:${IS_DeployAll}>:PRISON_IS_DEPLOY_ALL=1>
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
endmacro()

# A library per source folder, include root at src/.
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
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC prison_flags ${ARG_DEPS})
endfunction()

# A test program per test folder; each test case runs in its own process.
function(prison_test name)
  cmake_parse_arguments(ARG "FLAT" "" "DEPS" ${ARGN})
  prison_sources(srcs ARG_FLAT)
  if(NOT srcs)
    # A test folder whose first files have not landed yet.
    return()
  endif()
  prison_test_sources(${name} SOURCES ${srcs} DEPS ${ARG_DEPS})
endfunction()

# A test program from a given source list.
function(prison_test_sources name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE prison_flags test_support ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
