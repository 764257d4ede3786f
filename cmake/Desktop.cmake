# What makes the game a desktop program once installed: the menu entry, the
# icon in the hicolor theme, the AppStream data for software centres, the
# manual pages and the package's copyright and change log.
set(TINDORA_APP_ID org.tindora.Tindora)
set(TINDORA_WEB_ADDRESS "https://tindora.example.org" CACHE STRING
    "The project's home page; the metainfo's screenshots are expected under it")
set(TINDORA_LICENSE_SPDX "MIT" CACHE STRING "The project's licence (SPDX)")
set(TINDORA_FULL_SOUND_DIR ${CMAKE_INSTALL_FULL_DATADIR}/tindora/sounds)

set(_data ${PROJECT_SOURCE_DIR}/data)
install(FILES ${_data}/${TINDORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${_data}/${TINDORA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${TINDORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/${TINDORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: assets/icons/tindora-<size>.png and tindora.svg, from tools/art.
file(GLOB _icon_pngs ${PROJECT_SOURCE_DIR}/assets/icons/tindora-*.png)
foreach(_png ${_icon_pngs})
  string(REGEX REPLACE ".*tindora-([0-9]+)\\.png$" "\\1" _size ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
          RENAME ${TINDORA_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/tindora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TINDORA_APP_ID}.svg)

# Manual pages and the change log, compressed as Debian keeps them (no time
# stamp in the gzip header, so builds are reproducible).
find_program(TINDORA_GZIP gzip REQUIRED)
set(_compressed)
function(tindora_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND ${TINDORA_GZIP} -9nc ${source} > ${output}
                     DEPENDS ${source} VERBATIM)
  set(_compressed ${_compressed} ${output} PARENT_SCOPE)
endfunction()
foreach(_page tindora.6 tindora-sim.1)
  configure_file(${_data}/man/${_page} ${PROJECT_BINARY_DIR}/data/man/${_page} @ONLY)
  tindora_gzip(${PROJECT_BINARY_DIR}/data/man/${_page} ${PROJECT_BINARY_DIR}/data/man/${_page}.gz)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" _section ${_page})
  install(FILES ${PROJECT_BINARY_DIR}/data/man/${_page}.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man${_section})
endforeach()
tindora_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/data/changelog.gz)
add_custom_target(tindora_desktop_data ALL DEPENDS ${_compressed})
# Named after the package, as Debian wants them.
install(FILES ${PROJECT_BINARY_DIR}/data/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tindora)
