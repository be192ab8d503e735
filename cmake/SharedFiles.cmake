# What the programs read at run time lies in share/velmora, beside bin/, in the build tree and when installed.
set(VELMORA_SHARE_DIR ${PROJECT_BINARY_DIR}/share/velmora)
add_custom_target(shared_files ALL)

# Copies files into a folder of the shared directory.
function(velmora_share folder)
    foreach(file IN LISTS ARGN)
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${file} is missing: run scripts/setup")
        endif()
        file(COPY ${file} DESTINATION ${VELMORA_SHARE_DIR}/${folder})
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
endfunction()

set(music_font ${PROJECT_SOURCE_DIR}/build/downloads/bravura)
velmora_share(fonts/bravura ${music_font}/bravura.otf ${music_font}/LICENSE.txt)

install(DIRECTORY ${VELMORA_SHARE_DIR} DESTINATION share)
