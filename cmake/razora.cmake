# Build helpers shared by every folder.

if(RAZORA_SANITIZE)
  add_compile_options(-fsanitize=${RAZORA_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${RAZORA_SANITIZE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang puts its sanitizer runtime in programs only, so shared libraries
    # leave the runtime's names undefined: lift --no-undefined for them (the
    # last of the two on the link line holds).
    string(APPEND CMAKE_CXX_CREATE_SHARED_LIBRARY " -Wl,-z,undefs")
  endif()
endif()

if(RAZORA_FUZZ)
  # Coverage for the fuzzers in every library they drive, not only in the
  # fuzz targets' own files.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_package(GTest REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# Outside judges run on Debian's python3, where python3-* packages install.
set(RAZORA_PYTHON /usr/bin/python3 CACHE FILEPATH "Python used by the outside judges")

# A static library of frame-level code, hidden inside whichever component links it.
function(razora_static_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    LINKER_LANGUAGE CXX
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# The frame's entry points (exports, load and unload) are compiled into each
# component itself: nothing in the library references them, so they could
# not be pulled from an archive.
set(RAZORA_COMPONENT_ENTRY_SOURCES
  ${PROJECT_SOURCE_DIR}/frame/component/component_exports.cpp)

# A component: a shared library named lib<name>.so whose only exports are
# those its version script lists. <core> is the static library that holds
# the component's own code, so that tests can link it directly.
function(razora_component name core version_script)
  add_library(${name} SHARED ${RAZORA_COMPONENT_ENTRY_SOURCES} ${ARGN})
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${core}>")
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${version_script}
    -Wl,-Bsymbolic
    -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${version_script})
endfunction()

set(RAZORA_TEST_TMPDIR ${CMAKE_BINARY_DIR}/test-tmp)
file(MAKE_DIRECTORY ${RAZORA_TEST_TMPDIR})

add_custom_target(binding_tests)

# A GoogleTest executable registered with CTest. LABELS threads: CI also runs
# it under the thread sanitizer. LABELS binding: the test follows the VM's
# optional entry points (RAZORA_VM_OPTIONAL_ENTRIES, 1 or 0 in the test) and
# the target binding_tests builds it, so that CI runs it against a VM built
# without them too.
function(razora_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} razora_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if("binding" IN_LIST T_LABELS)
    target_compile_definitions(${name} PRIVATE RAZORA_VM_OPTIONAL_ENTRIES=$<BOOL:${RAZORA_VM_OPTIONAL_ENTRIES}>)
    add_dependencies(binding_tests ${name})
  endif()
  # The environment goes through env: gtest_discover_tests flattens a list
  # given as the ENVIRONMENT property, keeping only its first entry.
  # TEST_TMPDIR gives each tree its own folder for the files tests write
  # (testing::TempDir), so that trees tested side by side do not collide.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "env;RAZORA_BUILD=${CMAKE_BINARY_DIR};RAZORA_SOURCE=${PROJECT_SOURCE_DIR};RAZORA_PYTHON=${RAZORA_PYTHON};TEST_TMPDIR=${RAZORA_TEST_TMPDIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${T_LABELS}")
endfunction()

include(GoogleTest)
