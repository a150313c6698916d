# Helpers that every folder's CMakeLists.txt uses, so that adding a source file never needs an edit.

# Compile settings shared by every target of ours.
add_library(larkmoor_options INTERFACE)
target_include_directories(larkmoor_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(larkmoor_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 at -O3 reports overlapping copies and over-reads inside standard string and algorithm
# code that cannot happen (GCC bugs 105329 and 106199); they would stop Release builds with
# warnings as errors.
target_compile_options(larkmoor_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overread>)
# In a batch of sources compiled as one, GCC takes every source but the first for a header and
# warns about a coroutine of one using a type of its own anonymous namespace.
if(CMAKE_UNITY_BUILD)
  target_compile_options(larkmoor_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()
target_compile_definitions(larkmoor_options INTERFACE
  LARKMOOR_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/Assets"
  LARKMOOR_BUILD_ASSETS="${CMAKE_BINARY_DIR}/Assets")
target_link_libraries(larkmoor_options INTERFACE Threads::Threads)
if(LARKMOOR_WERROR)
  target_compile_options(larkmoor_options INTERFACE -Werror)
endif()
if(LARKMOOR_SANITIZE)
  # -O1 (after the build type's -O2, so it wins): the level the sanitizers are made for, which
  # compiles a quarter faster and still runs the tests briskly.
  target_compile_options(larkmoor_options INTERFACE -O1 -fsanitize=address,undefined
                         -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(larkmoor_options INTERFACE -fsanitize=address,undefined)
endif()

if(LARKMOOR_TSAN)
  target_compile_options(larkmoor_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(larkmoor_options INTERFACE -fsanitize=thread)
endif()

# Generated assets (sounds, puzzle files, textures) are written below the build tree.
set(LARKMOOR_BUILD_ASSETS ${CMAKE_BINARY_DIR}/Assets CACHE INTERNAL "")

# Adds every immediate child folder that has a CMakeLists.txt.
function(larkmoor_add_child_dirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# larkmoor_library(NAME name [DIR folder] DEPS ...): a static library of every .cpp below DIR
# (default: this folder).
function(larkmoor_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_link_libraries(${ARG_NAME} PUBLIC larkmoor_options ${ARG_DEPS})
  else()
    # Headers only so far: still a target that others can link.
    add_library(${ARG_NAME} INTERFACE)
    target_link_libraries(${ARG_NAME} INTERFACE larkmoor_options ${ARG_DEPS})
  endif()
endfunction()

# larkmoor_executable(NAME name DEPS ...): a program of every .cpp in this folder.
function(larkmoor_executable)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE larkmoor_options ${ARG_DEPS})
endfunction()

# larkmoor_tests(NAME name DEPS ...): one GoogleTest program of every .cpp in this folder,
# each test registered with CTest.
function(larkmoor_tests)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a folder whose tests are not written yet
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE larkmoor_options ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()

# larkmoor_bench(NAME name DEPS ...): one Google Benchmark program of every .cpp in this folder.
function(larkmoor_bench)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE larkmoor_options ${ARG_DEPS} benchmark::benchmark_main)
endfunction()
