# Checks that the sources of one layer include only their own folder and the
# layers below it, and no Qt header: the layering is kept by the build.
#   cmake -DDIR=<folder> -DALLOWED=<folder;...> [-DSTAMP=<file>] -P CheckLayer.cmake
# DIR is absolute; ALLOWED holds include directories as the sources write
# them ("platform", "tools/sim"). Angle-bracket includes of a project folder
# count as well. Fails with every offending line.
cmake_minimum_required(VERSION 3.25)
file(GLOB _files ${DIR}/*.cpp ${DIR}/*.h)
set(_project_folders app display engine gamble platform tests tools ui)
set(_faults "")
foreach(_file ${_files})
  file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(_line ${_lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*" "\\1;\\2" _parts "${_line}")
    list(GET _parts 0 _quote)
    list(GET _parts 1 _path)
    get_filename_component(_dir "${_path}" DIRECTORY)
    string(REGEX MATCH "^[^/]*" _top "${_path}")
    set(_bad OFF)
    if(_quote STREQUAL "<" AND _path MATCHES "^Q")
      set(_bad ON)  # a Qt header
    elseif(_dir AND (_quote STREQUAL "\"" OR _top IN_LIST _project_folders) AND NOT _dir IN_LIST ALLOWED)
      set(_bad ON)
    endif()
    if(_bad)
      string(APPEND _faults "\n  ${_file}: ${_line}")
    endif()
  endforeach()
endforeach()
if(_faults)
  list(JOIN ALLOWED ", " _allowed)
  message(FATAL_ERROR "${DIR} may include only ${_allowed}, and no Qt header:${_faults}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
