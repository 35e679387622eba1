# Fails when a source file includes a header of a higher layer than its own folder's, or when a
# screen folder includes another screen folder.
# Run as: cmake -DSOURCE_DIR=<src> -DRANKS="models=0;shared=1;..." -P check_layers.cmake
# Screen rule (optional): -DSCREENS_IN=views -DSCREEN_SHARED="lists;widgets;navigation": a file in
# views/<screen>/ may include views/<screen>/, the shared folders and views/ itself only, and the
# shared folders include no screen. -DSCREEN_EXCEPTIONS="views/a/file.cpp>views/b;..." names
# includes still waiting to be moved out; no new ones are accepted.
cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...)

foreach(pair IN LISTS RANKS)
    string(REPLACE "=" ";" kv "${pair}")
    list(GET kv 0 folder)
    list(GET kv 1 rank)
    set(rank_${folder} ${rank})
endforeach()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(violations "")
set(screen_violations "")
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" own "${file}")
    if(NOT DEFINED rank_${own})
        continue()
    endif()
    # The folder right under SCREENS_IN the file lives in, if any.
    set(own_screen "")
    if(SCREENS_IN AND file MATCHES "^${SCREENS_IN}/([^/]+)/")
        set(own_screen "${CMAKE_MATCH_1}")
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"/]+)/.*" "\\1" target "${line}")
        if(DEFINED rank_${target} AND rank_${target} GREATER rank_${own})
            string(APPEND violations "  ${file}: ${line}\n")
        endif()
        if(own_screen STREQUAL "" OR NOT line MATCHES "include[ \t]+\"${SCREENS_IN}/([^\"/]+)/")
            continue()
        endif()
        set(target_folder "${CMAKE_MATCH_1}")
        if(target_folder STREQUAL own_screen OR target_folder IN_LIST SCREEN_SHARED)
            continue()
        endif()
        if(NOT "${file}>${SCREENS_IN}/${target_folder}" IN_LIST SCREEN_EXCEPTIONS)
            string(APPEND screen_violations "  ${file}: ${line}\n")
        endif()
    endforeach()
endforeach()
if(violations)
    message(FATAL_ERROR "Includes that run up the layers:\n${violations}")
endif()
if(screen_violations)
    message(FATAL_ERROR "Screen folders that include another screen folder (move the shared "
                        "part to ${SCREENS_IN}/{${SCREEN_SHARED}}):\n${screen_violations}")
endif()
