# What a web server gets: the site's folder, whole, in a zip with index.html at its root
# (`cpack` in the build folder, or the package step of the web workflow), named
# ardoisine-<version>-web.zip. `cmake --install` puts the same files under its prefix.
install(DIRECTORY ${ARDOISINE_SITE_DIR}/ DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-web)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
