# Builds the Debian package of BUILD_DIR as PACKAGE, in a folder emptied first so that nothing of
# an earlier run lingers. The name is fixed so that the tests can name it.
# Usage: cmake -DCPACK=... -DBUILD_DIR=... -DPACKAGE=.../name.deb -P package_afresh.cmake
get_filename_component(folder "${PACKAGE}" DIRECTORY)
file(REMOVE_RECURSE "${folder}")
execute_process(
    COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${folder}"
    COMMAND_ERROR_IS_FATAL ANY
)
file(GLOB built "${folder}/*.deb")
file(RENAME "${built}" "${PACKAGE}")
