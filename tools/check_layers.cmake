# Checks that the front end's folders stay layered: a file includes only from its
# own layer or the layers below, and no two folders include each other. The library
# and result windows reach the main window only through what the form offers them
# (form/library_host.h, form/zone_reading.h): they neither include its class's
# headers nor name the class.
# Run: cmake -DROOT=<frontend folder> -P tools/check_layers.cmake

cmake_minimum_required(VERSION 3.20)

# Bottom first; folders on one line form one layer.
set(layers
  "platform widgets"
  "units"
  "zonefile"
  "form"
  "tools"
  "library results"
  "app")

set(narrow_folders library results)
set(whole_form_headers form/form1.h form/form1_host.h)

if(NOT ROOT)
  set(ROOT "${CMAKE_CURRENT_LIST_DIR}/../frontend")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(level 0)
foreach(layer IN LISTS layers)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(level_of_${folder} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

set(faults)
set(edges)
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/*.h" "${ROOT}/*.cpp")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" from "${source}")
  if(from STREQUAL source)
    list(APPEND faults "${source}: lies outside every layer folder")
    continue()
  endif()
  if(NOT DEFINED level_of_${from})
    list(APPEND faults "${source}: folder ${from} has no layer in tools/check_layers.cmake")
    continue()
  endif()
  if(from IN_LIST narrow_folders)
    file(READ "${ROOT}/${source}" text)
    if(text MATCHES "(^|[^A-Za-z0-9_])Form1([^A-Za-z0-9_]|$)")
      list(APPEND faults "${source}: names Form1 (use the form's narrow reading of it)")
    endif()
  endif()
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" to "${target}")
    if(from IN_LIST narrow_folders AND target IN_LIST whole_form_headers)
      list(APPEND faults "${source}: includes ${target} (use the form's narrow reading of it)")
    endif()
    if(to STREQUAL target OR to STREQUAL from OR NOT DEFINED level_of_${to})
      continue()  # same folder, or not a front-end folder (Qt, the standard library)
    endif()
    if(level_of_${to} GREATER level_of_${from})
      list(APPEND faults "${source}: includes ${target} from the higher layer ${to}")
    endif()
    list(APPEND edges "${from}>${to}")
  endforeach()
endforeach()

list(REMOVE_DUPLICATES edges)
foreach(edge IN LISTS edges)
  string(REPLACE ">" ";" pair "${edge}")
  list(GET pair 0 a)
  list(GET pair 1 b)
  if("${b}>${a}" IN_LIST edges AND a STRLESS b)
    list(APPEND faults "folders ${a} and ${b} include each other")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layer check failed:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "Layer check: ${count} files, every include points down")
