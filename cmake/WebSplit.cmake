# Names the rest of a program cut in two by its content, and writes that name and the content's digest into the
# program's script, which fetches the rest and checks it before joining it:
#   cmake -DSITE=... -DTARGET=... -P WebSplit.cmake
# A page then never joins a rest of another build, as a browser's cache or a service worker may keep one after an
# update: its address is another, and its digest differs.
set(rest ${SITE}/${TARGET}.deferred.wasm)
file(SHA256 ${rest} digest)
string(SUBSTRING ${digest} 0 16 short)
set(name ${TARGET}.deferred.${short}.wasm)
file(GLOB earlier ${SITE}/${TARGET}.deferred.*)
list(REMOVE_ITEM earlier ${rest})
if(earlier)
    file(REMOVE ${earlier})
endif()
file(RENAME ${rest} ${SITE}/${name})

file(READ ${SITE}/${TARGET}.js script)
foreach(token IN ITEMS @DEFERRED_FILE@ @DEFERRED_DIGEST@)
    string(FIND "${script}" "${token}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${TARGET}.js has no ${token} to write the rest of the program's identity into")
    endif()
endforeach()
string(REPLACE "@DEFERRED_FILE@" "${name}" script "${script}")
string(REPLACE "@DEFERRED_DIGEST@" "${digest}" script "${script}")
file(WRITE ${SITE}/${TARGET}.js "${script}")
