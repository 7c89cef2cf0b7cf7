# One ctest entry per GoogleTest suite of a test binary: the suite's cases run
# in one process ("--gtest_filter=Suite.*"), the suites of all binaries in
# parallel. The entries are named "<folder>:<Suite>" (tests/routing/shell's
# ConsultaCadastro is "routing/shell:ConsultaCadastro"), so "ctest -R <Suite>"
# runs a suite and "ctest -R routing/" an area; a red entry's output names the
# case that failed ("[  FAILED  ] Suite.Case").
#
# The suites are listed when ctest runs (not at every link), again only when
# the binary is newer than the list, as gtest_discover_tests(... DISCOVERY_MODE
# PRE_TEST) does; KvTestSuitesAdd.cmake writes the entries.
#
#   kv_discover_test_suites(<target> NAME <folder> [TIMEOUT <s>]
#                           [DISCOVERY_TIMEOUT <s>] [LABELS <label>...])
#
# Every entry runs the target's CROSSCOMPILING_EMULATOR (the environment
# launcher) in front of the binary, in the current binary folder.

set(KV_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/KvTestSuitesAdd.cmake)

function(kv_discover_test_suites target)
  cmake_parse_arguments(arg "" "NAME;TIMEOUT;DISCOVERY_TIMEOUT" "LABELS" ${ARGN})
  if(NOT arg_NAME)
    set(arg_NAME ${target})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  if(NOT arg_DISCOVERY_TIMEOUT)
    set(arg_DISCOVERY_TIMEOUT 60)
  endif()
  get_property(launcher TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  set(list_file ${base}.cmake)
  set(include_file ${base}_include.cmake)
  set(exe $<TARGET_FILE:${target}>)
  file(GENERATE OUTPUT ${include_file} CONTENT "\
if(EXISTS [==[${exe}]==])
  if(NOT EXISTS [==[${list_file}]==]
     OR NOT [==[${list_file}]==] IS_NEWER_THAN [==[${exe}]==]
     OR NOT [==[${list_file}]==] IS_NEWER_THAN [==[${KV_TEST_SUITES_SCRIPT}]==]
     OR NOT [==[${list_file}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
    include([==[${KV_TEST_SUITES_SCRIPT}]==])
    kv_write_suite_tests(
      EXECUTABLE [==[${exe}]==]
      LAUNCHER [==[${launcher}]==]
      WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]
      NAME [==[${arg_NAME}]==]
      TIMEOUT [==[${arg_TIMEOUT}]==]
      DISCOVERY_TIMEOUT [==[${arg_DISCOVERY_TIMEOUT}]==]
      LABELS [==[${arg_LABELS}]==]
      OUTPUT [==[${list_file}]==])
  endif()
  include([==[${list_file}]==])
else()
  add_test([==[${arg_NAME}:NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
