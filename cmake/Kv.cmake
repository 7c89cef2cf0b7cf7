# Build helpers. Sources are globbed per folder so that adding a file needs no
# edit here; re-run of cmake happens by itself (CONFIGURE_DEPENDS).

# kv_library(name dir deps... [EXCLUDE files...])
# A static library of every .cpp/.h below dir (an interface library while the
# folder has no source yet).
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
