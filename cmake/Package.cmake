# The Debian package, made by CPack from the same install as `cmake --install`:
#   cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
#         -DTINDORA_GAME_BINDIR:STRING=games -DTINDORA_BUILD_TESTS=OFF -DTINDORA_BUILD_BENCH=OFF
#   cmake --build build-deb && cpack --config build-deb/CPackConfig.cmake -G DEB
# scripts/package.sh does this and checks the result with lintian.
set(TINDORA_MAINTAINER "The Tindora developers <tindora@example.org>" CACHE STRING
    "The package's maintainer")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tindora)
set(CPACK_PACKAGE_VENDOR "The Tindora developers")
set(CPACK_PACKAGE_CONTACT "${TINDORA_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# Folders the install creates get the usual modes, whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TINDORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TINDORA_WEB_ADDRESS}")
# The libraries come from the binaries (dpkg-shlibdeps); Qt finds the X11
# platform in libqt6gui6, the Wayland one in qt6-wayland, sound output
# through the multimedia plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The first line is the synopsis; CPack indents the rest and marks empty lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "five-reel video slot machine
Tindora is a single-player video slot machine for the desktop. Five reels of
pictured symbols show three rows each; you play one to nine pay lines at one
to twenty credits a line. Apples pay anywhere and win free games; a win can
be doubled up on the colour or the suit of a card.

Credits are play credits only. The package also holds tindora-sim, which
computes the game's exact par sheet and simulates whole sessions on the same
engine code.")

include(CPack)
