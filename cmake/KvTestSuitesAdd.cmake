# Run by ctest (see KvTestSuites.cmake): lists a GoogleTest binary's cases and
# writes one add_test per suite into OUTPUT.
#
# A suite whose cases are all skipped is reported skipped: its run ends with
# "[  SKIPPED ] <n> tests, listed below" for all <n> of its cases, which a run
# with a failure or a pass never prints. A suite whose cases are all disabled
# (DISABLED_) is a disabled entry.

function(kv_write_suite_tests)
  cmake_parse_arguments(arg "" "EXECUTABLE;WORKING_DIRECTORY;NAME;TIMEOUT;DISCOVERY_TIMEOUT;OUTPUT"
                        "LAUNCHER;LABELS" ${ARGN})
  execute_process(
    COMMAND ${arg_LAUNCHER} ${arg_EXECUTABLE} --gtest_list_tests
    WORKING_DIRECTORY ${arg_WORKING_DIRECTORY}
    TIMEOUT ${arg_DISCOVERY_TIMEOUT}
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    string(REPLACE "\n" "\n    " listing "${listing}${errors}")
    message(FATAL_ERROR "Listing the cases of ${arg_EXECUTABLE} failed (${result}):\n    ${listing}")
  endif()

  # "Suite.  # TypeParam = ..." opens a suite, "  Case  # GetParam() = ..." is one of its cases.
  set(suites)
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #]+)\\.( .*)?$")
      set(suite ${CMAKE_MATCH_1})
      list(APPEND suites ${suite})
      set(enabled_${suite} 0)
    elseif(line MATCHES "^  ([^ #]+)" AND DEFINED suite)
      if(NOT suite MATCHES "^DISABLED_" AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
        math(EXPR enabled_${suite} "${enabled_${suite}} + 1")
      endif()
    endif()
  endforeach()

  set(command)
  foreach(word IN LISTS arg_LAUNCHER ITEMS ${arg_EXECUTABLE})
    string(APPEND command " [==[${word}]==]")
  endforeach()
  set(script "# Written by KvTestSuitesAdd.cmake from ${arg_EXECUTABLE} --gtest_list_tests\n")
  foreach(suite IN LISTS suites)
    set(name "${arg_NAME}:${suite}")
    set(n ${enabled_${suite}})
    if(n EQUAL 1)
      set(skipped "\\[  SKIPPED \\] 1 test, listed below")
    else()
      set(skipped "\\[  SKIPPED \\] ${n} tests, listed below")
    endif()
    string(APPEND script "add_test([==[${name}]==]${command} [==[--gtest_filter=${suite}.*]==])\n")
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES"
                         " WORKING_DIRECTORY [==[${arg_WORKING_DIRECTORY}]==]"
                         " TIMEOUT ${arg_TIMEOUT}"
                         " SKIP_REGULAR_EXPRESSION [==[${skipped}]==]")
    if(arg_LABELS)
      string(APPEND script " LABELS [==[${arg_LABELS}]==]")
    endif()
    if(n EQUAL 0)
      string(APPEND script " DISABLED TRUE")
    endif()
    string(APPEND script ")\n")
  endforeach()
  file(WRITE ${arg_OUTPUT} "${script}")
endfunction()
