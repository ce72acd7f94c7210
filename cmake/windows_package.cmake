# What Windows gets: the program with its licence and LISEZMOI.txt (installed by doc/), in an
# installer and in a portable zip (`cpack` in the build folder, or the package step of the windows
# workflow). Text files end in .txt, which Windows opens with a double-click.
install(TARGETS ardoisine RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Ardoisine)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Ardoisine)
# The installer is ours (NSIS.template.in here): in French, for every user of the machine, one
# shortcut in the Start menu and no folder around it.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_PACKAGE_NAME Ardoisine)
set(CPACK_NSIS_ARDOISINE_COPYRIGHT ${ARDOISINE_COPYRIGHT})
set(CPACK_NSIS_DISPLAY_NAME Ardoisine)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_COMPRESSOR lzma)
# The script is UTF-8 (its French texts), whatever the locale makensis runs in.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
set(CPACK_NSIS_MUI_ICON ${ARDOISINE_ICON_ICO})
set(CPACK_NSIS_MUI_UNIICON ${ARDOISINE_ICON_ICO})
# The program, which the shortcut starts and whose icon the list of programs shows.
set(CPACK_NSIS_INSTALLED_ICON_NAME ardoisine${CMAKE_EXECUTABLE_SUFFIX})
