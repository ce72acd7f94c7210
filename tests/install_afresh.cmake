# Installs the build into PREFIX, emptied first so that a file no longer installed cannot linger
# from an earlier run. Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P install_afresh.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    COMMAND_ERROR_IS_FATAL ANY
)
