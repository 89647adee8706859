# The sounds as the web build ships them: cmake -DFROM=... -DEFFECTS=... -DMUSIC=... -DOGGENC=... -P
# Every sound becomes Ogg Vorbis, a tenth of the size or less. Neither is needed for the first frame of play, so
# both are packed apart from it, for the page to fetch after it: the effects first, then the long music tracks.
# They are made at 48 kHz, the rate that most phones' browsers play at: the mixer opens at the browser's rate, and
# an effect decoded at that rate when first played is not resampled on the page's thread too, which more than doubled
# the time its first play takes. A file at 48 kHz is as large as one at 44.1 kHz, within 2%.
file(REMOVE_RECURSE ${EFFECTS} ${MUSIC})
file(MAKE_DIRECTORY ${EFFECTS} ${MUSIC})
file(GLOB sounds ${FROM}/*.wav)
foreach(sound IN LISTS sounds)
    get_filename_component(name ${sound} NAME_WE)
    if(name MATCHES "^music_")
        set(output ${MUSIC}/${name}.ogg)
        set(quality 4)
    else()
        set(output ${EFFECTS}/${name}.ogg)
        set(quality 3)
    endif()
    execute_process(COMMAND ${OGGENC} --quiet --quality ${quality} --resample 48000 --output ${output} ${sound}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${sound} could not be compressed")
    endif()
endforeach()
