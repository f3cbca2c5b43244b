# Shared helpers for the project's targets.

set(VINDEL_SRC_ROOT ${CMAKE_SOURCE_DIR}/src)

function(vindel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# vindel_library(<target> [DEPS <targets...>] [PUBLIC_DEPS <targets...>])
# Builds every .cpp of the calling folder (recursively) into a static library.
function(vindel_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${VINDEL_SRC_ROOT})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
    vindel_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${VINDEL_SRC_ROOT})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
  endif()
endfunction()

# vindel_test(<target> [DEPS <targets...>] [LABEL <label>])
# One GoogleTest binary from every .cpp of the calling folder; LABEL marks its tests for ctest -L.
function(vindel_test target)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} vindel_testmain vindel_testsupport GTest::gmock GTest::gtest)
  vindel_warnings(${target})
  # The test main sets the headless defaults (offscreen video, dummy audio, the build dir).
  # A parameterised case is named by its row's name (or index), never by the printed bytes of its
  # value: those hold addresses, and a name must stay the same from build to build.
  set(props)
  if(ARG_LABEL)
    set(props PROPERTIES LABELS ${ARG_LABEL})
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${props})
endfunction()
