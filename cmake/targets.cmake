# Helpers that declare targets. A folder's sources are whatever .cpp files it holds.

# One precompiled header of library headers, shared by every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(qm_pch STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(qm_pch PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(qm_pch PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_precompile_headers(qm_pch PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <set> <span> <string> <string_view> <unordered_map> <vector>
  <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)

function(qm_use_common target)
  target_link_libraries(${target} PUBLIC qm_pch)
  target_precompile_headers(${target} REUSE_FROM qm_pch)
endfunction()

# The names of the folders directly inside `folder`.
function(qm_subfolders result folder)
  cmake_path(ABSOLUTE_PATH folder)
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

# The sources under the given folders, without any program's main.cpp.
function(qm_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# qm_library(<name> FOLDERS <folder>... [USES <library>...] [HIDES <library>...])
# USES are passed on to the library's users; HIDES stay its own business.
function(qm_library name)
  cmake_parse_arguments(arg "" "" "FOLDERS;USES;HIDES" ${ARGN})
  qm_sources(sources ${arg_FOLDERS})
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
  qm_use_common(${name})
endfunction()

# qm_program(<name> SOURCES <file>... USES <library>...)
function(qm_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  qm_use_common(${name})
endfunction()
