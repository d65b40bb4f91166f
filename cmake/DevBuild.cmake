# The developer build: cheats, developer logs and tools. It is decided once,
# when configuring, and reaches the code as the one macro PRISON_IS_DEV (0 or
# 1, on every target through prison_flags), which app/BuildSetting.h turns
# into the constexpr flag that code tests with `if constexpr`. Sources in a
# folder named `dev/` are compiled only into developer builds.

# Build types that ship: a developer build is never one of them, whatever
# the IS_DEV option says.
set(PRISON_RELEASE_BUILD_TYPES Release RelWithDebInfo MinSizeRel)

# Sets `out` to 1 when the option `is_dev` makes a developer build of
# `build_type`, else 0; `why` receives the reason the option was overruled,
# empty when it was not.
function(prison_dev_build out why is_dev build_type multi_config)
  set(result 0)
  set(reason "")
  if(is_dev)
    string(TOUPPER "${build_type}" upper)
    set(release_upper "")
    foreach(t ${PRISON_RELEASE_BUILD_TYPES})
      string(TOUPPER "${t}" tu)
      list(APPEND release_upper ${tu})
    endforeach()
    if(multi_config)
      set(reason "a multi-configuration generator builds release configurations from the same tree")
    elseif(upper IN_LIST release_upper)
      set(reason "${build_type} is a release configuration")
    else()
      set(result 1)
    endif()
  endif()
  set(${out} ${result} PARENT_SCOPE)
  set(${why} "${reason}" PARENT_SCOPE)
endfunction()

# Removes developer-only sources (those below a `dev/` folder) from the list
# named `var` unless this is a developer build.
# Only the part of the path inside the project counts, so a checkout below a
# folder of that name keeps its sources.
function(prison_drop_dev_sources var)
  if(PRISON_DEV_BUILD)
    return()
  endif()
  set(_prison_kept "")
  foreach(_prison_src ${${var}})
    file(RELATIVE_PATH _prison_rel "${PROJECT_SOURCE_DIR}" "${_prison_src}")
    if(NOT _prison_rel MATCHES "(^|/)dev/")
      list(APPEND _prison_kept "${_prison_src}")
    endif()
  endforeach()
  set(${var} ${_prison_kept} PARENT_SCOPE)
endfunction()
