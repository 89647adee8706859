# The sounds as the web build ships them: cmake -DFROM=... -DTO=... -DOGGENC=... -P
# Effects stay WAV, read whole and small; music tracks, which are long and streamed, become Ogg Vorbis, about a tenth
# of the size.
file(REMOVE_RECURSE ${TO})
file(MAKE_DIRECTORY ${TO})
file(GLOB sounds ${FROM}/*.wav)
foreach(sound IN LISTS sounds)
    get_filename_component(name ${sound} NAME_WE)
    if(name MATCHES "^music_")
        execute_process(COMMAND ${OGGENC} --quiet --quality 4 --output ${TO}/${name}.ogg ${sound}
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${sound} could not be compressed")
        endif()
    else()
        file(COPY ${sound} DESTINATION ${TO})
    endif()
endforeach()
