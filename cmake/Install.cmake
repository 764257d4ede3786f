# A stripped install (cmake --install --strip, and the package) also drops
# the compiler's .comment section from a program, as Debian's tools do.
# path: the program's place under the prefix.
function(tindora_install_without_comment path)
  if(NOT CMAKE_OBJCOPY)
    return()
  endif()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${path}\"
                      RESULT_VARIABLE _status)
      if(NOT _status EQUAL 0)
        message(FATAL_ERROR \"could not remove the .comment section of ${path}\")
      endif()
    endif()")
endfunction()
