# Compiler settings shared by every target: warnings as errors, ccache, mold, sanitizers.
option(FORMLOOM_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
option(FORMLOOM_WERROR "Treat warnings as errors" ON)
option(FORMLOOM_FUZZ "Build the libFuzzer targets of fuzz/ (Clang; the libraries get the sanitizers)" OFF)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# Clang has no -Wshadow=local; its plain -Wshadow would also report members that parameters shadow.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
else()
  add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
endif()
if(FORMLOOM_WERROR)
  add_compile_options(-Werror)
endif()
# GCC 12 at -O3 reports Qt's string builder temporaries as maybe uninitialized, a known false positive.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-Wno-maybe-uninitialized)
endif()
add_compile_definitions(QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)

if(FORMLOOM_SANITIZE OR FORMLOOM_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# Fuzzing: every library is instrumented for coverage; only the fuzz targets link libFuzzer's main.
if(FORMLOOM_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Sources are collected by glob. When a glob finds a new file, CMake configures again, but the automoc step
# only reruns when a file it scanned before changes. So when a target's list of sources changes, its automoc
# stamp is removed, and the next build scans again.
function(formloom_autogen_tracks_sources target)
  get_target_property(sources ${target} SOURCES)
  list(JOIN sources "\n" listed)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL listed)
    file(WRITE ${list_file} "${listed}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# Settings every target of ours shares: the include root, and automoc following the globs.
function(formloom_target_defaults target)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  formloom_autogen_tracks_sources(${target})
endfunction()
