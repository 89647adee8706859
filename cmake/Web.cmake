# The libraries of the web build: static archives that scripts/web-libraries builds with emscripten into one
# prefix, and the header-only ones taken from the system. Targets carry the names that the desktop build finds,
# so the layers link the same way on both.
set(ISLEKEEP_WEB_LIBRARIES ${PROJECT_SOURCE_DIR}/build-web/libs/prefix
    CACHE PATH "Where scripts/web-libraries installed the libraries built with emscripten")
set(prefix ${ISLEKEEP_WEB_LIBRARIES})
if(NOT EXISTS ${prefix}/lib/libSDL2.a OR NOT EXISTS ${prefix}/exceptions)
    message(FATAL_ERROR "No web libraries in ${prefix}: run scripts/web-libraries first")
endif()

# Emscripten's own, older SDL headers are on its default path, so the built ones come first, and not as
# system folders, which would be searched after it.
function(islekeep_web_library name)
    cmake_parse_arguments(PARSE_ARGV 1 library "" "" "ARCHIVES;INCLUDES;NEEDS")
    string(MAKE_C_IDENTIFIER ${name} target)
    add_library(web_${target} INTERFACE)
    list(TRANSFORM library_ARCHIVES PREPEND ${prefix}/lib/)
    list(TRANSFORM library_INCLUDES PREPEND ${prefix}/)
    target_link_libraries(web_${target} INTERFACE ${library_ARCHIVES} ${library_NEEDS})
    target_include_directories(web_${target} INTERFACE ${library_INCLUDES})
    add_library(${name} ALIAS web_${target})
endfunction()

# Header-only libraries from the system, each in a folder of its own, since adding /usr/include whole would put
# the desktop's C library ahead of emscripten's.
set(system_headers ${PROJECT_BINARY_DIR}/system-headers)
foreach(folder IN ITEMS glm tweeny CLI)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-packages")
    endif()
    file(MAKE_DIRECTORY ${system_headers})
    file(CREATE_LINK /usr/include/${folder} ${system_headers}/${folder} SYMBOLIC)
endforeach()
find_file(ISLEKEEP_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED NO_CMAKE_FIND_ROOT_PATH)

islekeep_web_library(ZLIB::ZLIB ARCHIVES libz.a INCLUDES include)
islekeep_web_library(fmt::fmt ARCHIVES libfmt.a INCLUDES include)
islekeep_web_library(yaml-cpp ARCHIVES libyaml-cpp.a INCLUDES include)
islekeep_web_library(pugixml::pugixml ARCHIVES libpugixml.a INCLUDES include)
islekeep_web_library(glm::glm)
target_include_directories(web_glm__glm SYSTEM INTERFACE ${system_headers})
islekeep_web_library(CLI11::CLI11)
target_include_directories(web_CLI11__CLI11 SYSTEM INTERFACE ${system_headers})
# By path: naming them with -l would switch on emscripten's ports, which download.
islekeep_web_library(PkgConfig::SDL
    ARCHIVES libSDL2_ttf.a libfreetype.a libSDL2_image.a libSDL2_mixer.a libSDL2.a
    INCLUDES include/SDL2 include
    NEEDS ZLIB::ZLIB)
target_include_directories(web_PkgConfig__SDL SYSTEM INTERFACE ${system_headers})

# The libraries were built with exceptions, and the game's error net needs them too: WebAssembly's own, or
# emscripten's older kind, which goes through JavaScript at every call that may throw. This compiler knows
# coroutines only from the experimental header, and says so at every one.
set(ISLEKEEP_WEB_EXCEPTIONS wasm CACHE STRING "How exceptions work in the browser: wasm or javascript")
set_property(CACHE ISLEKEEP_WEB_EXCEPTIONS PROPERTY STRINGS wasm javascript)
if(ISLEKEEP_WEB_EXCEPTIONS STREQUAL "wasm")
    set(exceptions -fwasm-exceptions)
elseif(ISLEKEEP_WEB_EXCEPTIONS STREQUAL "javascript")
    set(exceptions -fexceptions)
else()
    message(FATAL_ERROR "ISLEKEEP_WEB_EXCEPTIONS is wasm or javascript, not ${ISLEKEEP_WEB_EXCEPTIONS}")
endif()
file(STRINGS ${prefix}/exceptions built LIMIT_COUNT 1)
if(NOT built STREQUAL ISLEKEEP_WEB_EXCEPTIONS)
    message(FATAL_ERROR "The web libraries in ${prefix} throw ${built} exceptions, not ${ISLEKEEP_WEB_EXCEPTIONS}: run "
        "ISLEKEEP_WEB_EXCEPTIONS=${ISLEKEEP_WEB_EXCEPTIONS} scripts/web-libraries")
endif()
add_compile_options(${exceptions} -Wno-deprecated-experimental-coroutine)
add_link_options(${exceptions} -sALLOW_MEMORY_GROWTH=1)
# Optimised across the whole program at the link, the busiest battle takes a sixth less time a frame and the program
# downloads a little smaller, for a link that takes minutes; off, a change links in about one.
option(ISLEKEEP_WEB_LTO "Optimise the web build across the whole program when it links" ON)
if(ISLEKEEP_WEB_LTO)
    add_compile_options(-flto)
    add_link_options(-flto)
endif()

# A program linked with -sSPLIT_MODULE and --profiling-funcs is cut in two after the link: NAME.deferred.HASH.wasm has
# the functions that web/later-functions.txt names, which neither the start nor a new player's first minutes run, and
# web/deferred-code.js fetches it once the game plays; NAME.wasm keeps the rest. HASH begins the digest of the rest's
# content, which the script checks before it joins the rest (cmake/WebSplit.cmake). A function that the list lacks, as a
# new one, stays in the first download, where nothing waits for it; a name that the code no longer has is passed
# over. A lambda is listed by the form of its name without its number (cmake/WebSplitNames.py), so a new lambda of a
# function whose lambdas are listed goes with them. The whole program and
# the one that counts the functions it runs (for bench/web/later-functions.sh, which writes the list) are kept in the
# build folder, out of the page. With KEEP_NAMES both halves keep the functions' names, for profiling.
find_program(WASM_SPLIT wasm-split REQUIRED)
find_program(WASM_OPT wasm-opt REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
function(islekeep_split_program target)
    cmake_parse_arguments(PARSE_ARGV 1 split "KEEP_NAMES" "" "")
    set(names "")
    if(split_KEEP_NAMES)
        set(names --debuginfo)
    endif()
    set(site ${ISLEKEEP_WEB_SITE})
    set(kept ${CMAKE_CURRENT_BINARY_DIR})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E rename ${site}/${target}.wasm.orig ${kept}/${target}.whole.wasm
        COMMAND ${CMAKE_COMMAND} -E rename ${site}/${target}.wasm ${kept}/${target}.counting.wasm
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/WebSplitNames.py ${WASM_OPT}
            ${kept}/${target}.whole.wasm ${PROJECT_SOURCE_DIR}/web/later-functions.txt ${kept}/${target}.later.txt
        COMMAND ${WASM_SPLIT} ${kept}/${target}.whole.wasm --quiet ${names}
            --enable-exception-handling --enable-mutable-globals --enable-sign-ext
            --split-funcs=@${kept}/${target}.later.txt
            -o1 ${site}/${target}.wasm -o2 ${site}/${target}.deferred.wasm
        COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTARGET=${target} -P ${PROJECT_SOURCE_DIR}/cmake/WebSplit.cmake
        VERBATIM)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/later-functions.txt
        ${PROJECT_SOURCE_DIR}/cmake/WebSplit.cmake ${PROJECT_SOURCE_DIR}/cmake/WebSplitNames.py)
endfunction()

# emcc runs its JavaScript tools on node, which finds Debian's acorn only here.
set(web_environment NODE_PATH=/usr/share/nodejs)
if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env ${web_environment} ${CMAKE_CXX_COMPILER_LAUNCHER})
else()
    set(CMAKE_CXX_COMPILER_LAUNCHER env ${web_environment})
endif()
set(CMAKE_CXX_LINKER_LAUNCHER env ${web_environment})
# Node 20 would fetch the module as a URL, which emscripten's loader of this version cannot take.
find_program(NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE} --no-experimental-fetch)
