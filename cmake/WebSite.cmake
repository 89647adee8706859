# Lays the web page out beside the built program: cmake -DWEB=... -DSITE=... -DICON=... -DRSVG_CONVERT=... -P
# The service worker gets the list of the site's files and a version drawn from all of them, so that a new build
# replaces what a browser keeps for offline play.
foreach(file index.html manifest.webmanifest)
    configure_file(${WEB}/${file} ${SITE}/${file} COPYONLY)
endforeach()
configure_file(${ICON} ${SITE}/icon.svg COPYONLY)
foreach(side 192 512)
    execute_process(COMMAND ${RSVG_CONVERT} --width ${side} --height ${side} --output ${SITE}/icon-${side}.png ${ICON}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "The ${side}-pixel icon could not be drawn")
    endif()
endforeach()

set(files ./ index.html islekeep.js islekeep.wasm islekeep.data manifest.webmanifest icon.svg icon-192.png
    icon-512.png)
set(hashes "")
foreach(file IN LISTS files)
    if(NOT file STREQUAL "./")
        file(SHA256 ${SITE}/${file} hash)
        string(APPEND hashes ${hash})
    endif()
endforeach()
string(SHA256 VERSION "${hashes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
list(TRANSFORM files PREPEND "'")
list(TRANSFORM files APPEND "'")
list(JOIN files ", " FILES)
configure_file(${WEB}/service-worker.js ${SITE}/service-worker.js @ONLY)
