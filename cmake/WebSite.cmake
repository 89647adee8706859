# Lays the web page out beside the built program: cmake -DWEB=... -DSITE=... -DICON=... -DLOGO=... -DRSVG_CONVERT=...
#   -DBROTLI=... -DPYTHON=... -DGZIP=scripts/web-gzip -P
# The page learns how many bytes it downloads before play, for its bar. The service worker gets the list of the
# site's files and a version drawn from all of them, so that a new build replaces what a browser keeps for offline
# play. Beside each file goes a Brotli and a gzip copy, for a server to send to a browser that takes them.
configure_file(${WEB}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
configure_file(${ICON} ${SITE}/icon.svg COPYONLY)
configure_file(${LOGO} ${SITE}/logo.svg COPYONLY)
foreach(side 192 512)
    execute_process(COMMAND ${RSVG_CONVERT} --width ${side} --height ${side} --output ${SITE}/icon-${side}.png ${ICON}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "The ${side}-pixel icon could not be drawn")
    endif()
endforeach()

# What the first frame of play waits for, as the page counts it.
set(first islekeep.js islekeep.wasm islekeep.data islekeep.data.json)
set(bytes "")
foreach(file IN LISTS first)
    file(SIZE ${SITE}/${file} size)
    string(APPEND bytes "'${file}': ${size}, ")
endforeach()
string(REGEX REPLACE ", $" "" bytes "${bytes}")
file(READ ${WEB}/index.html page)
string(REPLACE "@DOWNLOAD_BYTES@" "{${bytes}}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

# The rest of the program, named by its content (cmake/WebSplit.cmake).
file(GLOB rest RELATIVE ${SITE} ${SITE}/islekeep.deferred.*.wasm)
list(LENGTH rest found)
if(NOT found EQUAL 1)
    message(FATAL_ERROR "Not one rest of the program beside islekeep.wasm: ${rest}")
endif()
set(files ./ index.html islekeep.js islekeep.wasm ${rest} islekeep.data islekeep.data.json
    islekeep-art.data islekeep-art.data.json islekeep-effects.data islekeep-effects.data.json islekeep-music.data islekeep-music.data.json manifest.webmanifest icon.svg logo.svg icon-192.png icon-512.png)
set(hashes "")
foreach(file IN LISTS files)
    if(NOT file STREQUAL "./")
        file(SHA256 ${SITE}/${file} hash)
        string(APPEND hashes ${hash})
    endif()
endforeach()
string(SHA256 VERSION "${hashes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
set(listed ${files})
list(TRANSFORM listed PREPEND "'")
list(TRANSFORM listed APPEND "'")
list(JOIN listed ", " FILES)
configure_file(${WEB}/service-worker.js ${SITE}/service-worker.js @ONLY)

foreach(file IN LISTS files ITEMS service-worker.js)
    if(file STREQUAL "./" OR file MATCHES "\\.png$")
        continue()
    endif()
    file(REMOVE ${SITE}/${file}.br ${SITE}/${file}.gz)
    execute_process(COMMAND ${BROTLI} --best --keep --output=${SITE}/${file}.br ${SITE}/${file} RESULT_VARIABLE failed)
    if(NOT failed)
        execute_process(COMMAND ${PYTHON} ${GZIP} ${SITE}/${file} RESULT_VARIABLE failed)
    endif()
    if(failed)
        message(FATAL_ERROR "${file} could not be compressed")
    endif()
endforeach()
