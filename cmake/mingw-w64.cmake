# Cross-building the Windows program on Linux with MinGW-w64 (Debian's g++-mingw-w64-x86-64-posix),
# and running what it builds under Wine: cmake --preset windows, or -DCMAKE_TOOLCHAIN_FILE=this.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix flavour: its C++ library has std::thread and std::mutex, which the win32 one lacks.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's run-time (libgcc, libstdc++, winpthread) linked into each program, so that a
# .exe needs no DLL beyond Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# The programs built here run under Wine, in a prefix of the build's own that wine.sh makes on
# first use, so that neither a test nor an install touches the user's own Wine.
set(ARDOISINE_WINE ${CMAKE_CURRENT_LIST_DIR}/wine.sh)
set(ARDOISINE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ARDOISINE_WINE} ${ARDOISINE_WINE_PREFIX} rerun)
