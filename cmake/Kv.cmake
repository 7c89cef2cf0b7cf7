# Build helpers. Sources are globbed per folder so that adding a file needs no
# edit here; re-run of cmake happens by itself (CONFIGURE_DEPENDS).

# kv_library(name dir deps... [EXCLUDE files...])
# A static library of every .cpp/.h below dir (an interface library while the
# folder has no source yet).
#
# A library may include the headers of its own folder and of the libraries it
# links (and theirs): a quoted include of any other folder of the tree fails
# the library's build (cmake/IncludeRules.cmake).
function(kv_library name dir)
  cmake_parse_arguments(KV "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
  foreach(ex IN LISTS KV_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  set(has_cpp OFF)
  foreach(s IN LISTS srcs)
    if(s MATCHES "\\.cpp$")
      set(has_cpp ON)
    endif()
  endforeach()
  if(has_cpp)
    add_library(${name} STATIC ${srcs})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${KV_UNPARSED_ARGUMENTS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${KV_UNPARSED_ARGUMENTS})
  endif()

  # The folders this library may include: its own and those of its libraries.
  set(allowed ${dir})
  foreach(dep IN LISTS KV_UNPARSED_ARGUMENTS)
    if(TARGET ${dep})
      get_target_property(dep_allowed ${dep} KV_INCLUDE_FOLDERS)
      if(dep_allowed)
        list(APPEND allowed ${dep_allowed})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_target_properties(${name} PROPERTIES KV_INCLUDE_FOLDERS "${allowed}")
  if(has_cpp)
    kv_include_rules(${name} "${allowed}" ${srcs})
  endif()
endfunction()

# kv_group(name libs...): one target standing for several folder libraries.
function(kv_group name)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARGN})
  set(allowed)
  foreach(dep IN LISTS ARGN)
    get_target_property(dep_allowed ${dep} KV_INCLUDE_FOLDERS)
    list(APPEND allowed ${dep_allowed})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_target_properties(${name} PROPERTIES KV_INCLUDE_FOLDERS "${allowed}")
endfunction()

# Checks the quoted includes of a library's sources against the folders it may
# include; runs again whenever one of the sources changes.
function(kv_include_rules name allowed)
  set(config ${CMAKE_BINARY_DIR}/include-rules/${name}.cmake)
  set(stamp ${CMAKE_BINARY_DIR}/include-rules/${name}.stamp)
  file(CONFIGURE OUTPUT ${config} CONTENT "set(KV_LIBRARY \"${name}\")\nset(KV_ALLOWED \"${allowed}\")\nset(KV_SOURCES \"${ARGN}\")\n")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DKV_CONFIG=${config} -DKV_ROOT=${CMAKE_SOURCE_DIR} -DKV_STAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/IncludeRules.cmake
    DEPENDS ${ARGN} ${config} ${CMAKE_SOURCE_DIR}/cmake/IncludeRules.cmake
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()

# Precompiled headers for the Qt-heavy targets.
function(kv_pch name)
  get_target_property(type ${name} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_precompile_headers(${name} PRIVATE
      <QString> <QStringList> <QVariant> <QDateTime> <QWidget> <QSqlQuery> <vector> <memory> <functional>)
  endif()
endfunction()

# A deliverable plug-in: shared library, hidden symbols, no undefined
# references, and only the functions marked as exports visible.
function(kv_plugin name main core)
  add_library(${name} SHARED ${main})
  target_link_libraries(${name} PRIVATE ${core})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES PREFIX "lib" AUTOMOC ON)
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
  # Only the KV_EXPORT functions of the main file leave the library. Hidden
  # visibility does not hide the standard library's templates (declared with
  # default visibility), which an instrumented build emits out of line.
  file(STRINGS ${CMAKE_SOURCE_DIR}/${main} export_lines REGEX "^KV_EXPORT ")
  set(exports "")
  foreach(line IN LISTS export_lines)
    if(line MATCHES "([A-Za-z_][A-Za-z0-9_]*)\\(")
      string(APPEND exports "${CMAKE_MATCH_1}; ")
    endif()
  endforeach()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
  file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global: ${exports}\n  local: *;\n};\n")
  target_link_options(${name} PRIVATE -Wl,--version-script=${script})
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${script})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${main})
endfunction()
