# The site: everything a web server, or a copy opened from disk, needs, gathered in one folder of
# the build (ARDOISINE_SITE_DIR, build/web/site in the web preset) with index.html at its root.
# The target ardoisine_site builds all of it; the page's folder adds its programs and files.
set(ARDOISINE_SITE_DIR ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${ARDOISINE_SITE_DIR})
add_custom_target(ardoisine_site ALL)

# Puts programs and files into the site: a program's .js (and .wasm) are written there; a file
# (relative to the calling folder, or a generated one by its full path) is copied there under its
# own name whenever it changes.
# Usage: ardoisine_add_to_site(NAME name [TARGETS target...] [FILES file...])
# NAME names the target that copies the files: one per call.
function(ardoisine_add_to_site)
    cmake_parse_arguments(PARSE_ARGV 0 Arg "" "NAME" "TARGETS;FILES")
    foreach(Target IN LISTS Arg_TARGETS)
        set_target_properties(${Target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ARDOISINE_SITE_DIR})
        add_dependencies(ardoisine_site ${Target})
    endforeach()
    set(Copies)
    foreach(File IN LISTS Arg_FILES)
        get_filename_component(Source ${File} ABSOLUTE)
        get_filename_component(Name ${File} NAME)
        add_custom_command(OUTPUT ${ARDOISINE_SITE_DIR}/${Name}
            COMMAND ${CMAKE_COMMAND} -E copy ${Source} ${ARDOISINE_SITE_DIR}/${Name}
            DEPENDS ${Source}
            VERBATIM
        )
        list(APPEND Copies ${ARDOISINE_SITE_DIR}/${Name})
    endforeach()
    if(Copies)
        add_custom_target(${Arg_NAME} DEPENDS ${Copies})
        add_dependencies(ardoisine_site ${Arg_NAME})
    endif()
endfunction()
