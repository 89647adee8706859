# The sounds as the web build ships them: cmake -DFROM=... -DFIRST_EFFECTS=... -DEFFECTS=... -DMUSIC=... -DOGGENC=... -P
# Every sound becomes Ogg Vorbis, a tenth of the size or less. Neither is needed for the first frame of play, so
# both are packed apart from it, for the page to fetch after it: the effects first, then the long music tracks.
# The few effects of a new player's first taps and drags go in FIRST_EFFECTS instead, for the first package, so that
# the game reads them while its logo still covers the start: the first effect read also pays for the first run of
# the decoder's code, which would otherwise make the player's first tap a long task.
# They are made at 48 kHz, the rate that most phones' browsers play at: the mixer opens at the browser's rate, and
# an effect decoded at that rate when first played is not resampled on the page's thread too, which more than doubled
# the time its first play takes. A file at 48 kHz is as large as one at 44.1 kHz, within 2%.
cmake_policy(VERSION 3.25)
set(first_effects sfx_roulette_buttonpress sfx_tower_picked_up sfx_tower_placed_down sfx_tower_merged)
file(REMOVE_RECURSE ${FIRST_EFFECTS} ${EFFECTS} ${MUSIC})
file(MAKE_DIRECTORY ${FIRST_EFFECTS} ${EFFECTS} ${MUSIC})
file(GLOB sounds ${FROM}/*.wav)
foreach(sound IN LISTS sounds)
    get_filename_component(name ${sound} NAME_WE)
    if(name MATCHES "^music_")
        set(output ${MUSIC}/${name}.ogg)
        set(quality 4)
    elseif(name IN_LIST first_effects)
        set(output ${FIRST_EFFECTS}/${name}.ogg)
        set(quality 3)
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
