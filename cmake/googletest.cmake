# GoogleTest for the Windows build, compiled from Debian's sources (package googletest) with the
# cross compiler: Debian's GoogleTest libraries are Linux ones. Nothing of it is installed, so
# neither the installer nor the zip carries it.
set(BUILD_GMOCK OFF CACHE BOOL "")
set(INSTALL_GTEST OFF CACHE BOOL "")
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
