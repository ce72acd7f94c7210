# Builds the package of BUILD_DIR that CPack's GENERATOR makes (DEB, NSIS...) as PACKAGE, in a
# folder emptied first so that nothing of an earlier run lingers. The name is fixed so that the
# tests can name it; its extension is the one the generator gives.
# Usage: cmake -DCPACK=... -DGENERATOR=... -DBUILD_DIR=... -DPACKAGE=.../name.ext
#     -P package_afresh.cmake
get_filename_component(folder "${PACKAGE}" DIRECTORY)
file(REMOVE_RECURSE "${folder}")
execute_process(
    COMMAND "${CPACK}" -G "${GENERATOR}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${folder}"
    COMMAND_ERROR_IS_FATAL ANY
)
get_filename_component(extension "${PACKAGE}" LAST_EXT)
file(GLOB built "${folder}/*${extension}")
file(RENAME "${built}" "${PACKAGE}")
