# GoogleTest for the cross builds (Windows, the web), compiled from Debian's sources (package
# googletest) with the cross compiler: Debian's GoogleTest libraries are Linux ones. Nothing of it
# is installed, so neither the installer, the zip nor the site carries it.
set(BUILD_GMOCK OFF CACHE BOOL "")
set(INSTALL_GTEST OFF CACHE BOOL "")
# WebAssembly built here has no threads: GoogleTest then keeps its own state without locks.
if(EMSCRIPTEN)
    set(gtest_disable_pthreads ON CACHE BOOL "")
endif()
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
