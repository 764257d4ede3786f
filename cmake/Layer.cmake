# tindora_layer(name folder deps...): a static library of every .cpp in the folder.
# Files are picked up by glob so that adding a file needs no edit here. The
# library may include its own folder and the folders of the layers it depends
# on (directly or through them), and no Qt header; the build checks that.
function(tindora_layer name folder)
  file(GLOB _sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB _headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  set(_folders ${folder})
  foreach(_dep ${ARGN})
    get_target_property(_below ${_dep} TINDORA_FOLDERS)
    list(APPEND _folders ${_below})
  endforeach()
  list(REMOVE_DUPLICATES _folders)
  if(_sources)
    add_library(${name} STATIC ${_sources} ${_headers})
    target_link_libraries(${name} PUBLIC tindora_options ${ARGN})
    tindora_check_layer(${name} ${folder} ${_folders})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tindora_options ${ARGN})
  endif()
  set_target_properties(${name} PROPERTIES TINDORA_FOLDERS "${_folders}")
endfunction()

# tindora_check_layer(target folder allowed...): the target's sources in the
# folder are checked before it compiles: an include of a folder not allowed
# fails the build.
function(tindora_check_layer target folder)
  file(GLOB _files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  string(MAKE_C_IDENTIFIER ${folder} _id)
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${_id}_layer.stamp)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DDIR=${PROJECT_SOURCE_DIR}/${folder} "-DALLOWED=${ARGN}" -DSTAMP=${_stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake
    DEPENDS ${_files} ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake
    COMMENT "Checking the includes of ${folder}/" VERBATIM)
  target_sources(${target} PRIVATE ${_stamp})
endfunction()

# tindora_test(name folder deps...): one GoogleTest executable of every .cpp in tests/<folder>.
function(tindora_test name folder)
  file(GLOB _sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "TINDORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
