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

set(VELMORA_SOUND_FONT /usr/share/sounds/sf3/MuseScore_General_Lite.sf3 CACHE FILEPATH "The sound font with the piano")
set(VELMORA_SOUND_FONT_LICENCE /usr/share/doc/musescore-general-soundfont-small/copyright CACHE FILEPATH "Its licence")
velmora_share(assets/audio/DODuzur ${VELMORA_SOUND_FONT} ${VELMORA_SOUND_FONT_LICENCE})

set(sound_folder ${VELMORA_SHARE_DIR}/assets/audio/wav)
set(sound_files one two three four set go hihat_short_1 hihat_short_2 hihat_short_3 hihat_short_4)
list(TRANSFORM sound_files REPLACE ".+" "${sound_folder}/\\0.wav")
add_custom_command(OUTPUT ${sound_files} COMMAND ${PROJECT_SOURCE_DIR}/scripts/make-sounds ${sound_folder}
    DEPENDS scripts/make-sounds COMMENT "Making the count-in and metronome sounds" VERBATIM)
add_custom_target(sounds DEPENDS ${sound_files})
add_dependencies(shared_files sounds)

install(DIRECTORY ${VELMORA_SHARE_DIR} DESTINATION share)
