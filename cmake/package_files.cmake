# Run by CPack on the files it has installed to pack, before it packs them (CPACK_PRE_BUILD_SCRIPTS),
# so that every package holds the same bytes whoever builds it, wherever and whenever: each file
# and folder dated from the sources (CPACK_ARDOISINE_SOURCE_DATE_EPOCH, which the installer's
# compiler also reads from the environment), and the builder's umask undone, every file and
# folder readable by all and writable by its owner alone, as Debian's packages want.
set(Staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ARDOISINE_SOURCE_DATE_EPOCH})
# A zip writes its dates in local time: UTC, so that the time zone of the build does not show.
set(ENV{TZ} UTC)
execute_process(COMMAND chmod -R u+rwX,go+rX,go-w "${Staged}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND find "${Staged}" -exec touch --no-dereference --date @$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY
)
