cmake_minimum_required(VERSION 3.25)
# Installs the built program into a fresh prefix and checks what a desktop needs: the exact
# list of installed files, icons of the size their folder names, and the menu entry and
# AppStream file passing their validators as installed.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P check_install.cmake
foreach(var BUILD_DIR WORK_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(id app.velmora.Velmora)
set(expected
    bin/velmora
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg
    share/doc/velmora/LICENSE-Roboto.txt
    share/doc/velmora/README.md
    share/doc/velmora/copyright
    share/doc/velmora/changelog.gz
    share/man/man1/velmora.1.gz)
set(sizes 16 22 24 32 48 64 128 256 512)
foreach(size ${sizes})
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    list(JOIN installed "\n  " got)
    list(JOIN expected "\n  " want)
    message(FATAL_ERROR "installed files:\n  ${got}\nexpected:\n  ${want}")
endif()

# PNG: width and height are the big-endian words at bytes 16 and 20.
foreach(size ${sizes})
    set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${id}.png)
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${png} is ${width}x${height}, not ${size}x${size}")
    endif()
endforeach()

# The entry names the icon that is installed and the program that is.
file(STRINGS ${prefix}/share/applications/${id}.desktop entry)
foreach(line "Icon=${id}" "Exec=velmora %U" "GenericName=IPTV Player"
        "Categories=AudioVideo;Video;Player;TV;"
        "MimeType=audio/x-mpegurl;application/vnd.apple.mpegurl;")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "${id}.desktop lacks the line ${line}")
    endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/${id}.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --explain
                        ${prefix}/share/metainfo/${id}.metainfo.xml
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()

# The newest release named in the AppStream file is the program's version.
execute_process(COMMAND ${prefix}/bin/velmora --version OUTPUT_VARIABLE version
                RESULT_VARIABLE rc)
string(REGEX REPLACE "^velmora ([^\n]*)\n?$" "\\1" version "${version}")
file(READ ${prefix}/share/metainfo/${id}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
if(NOT rc EQUAL 0 OR NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "the newest release in the metainfo is '${CMAKE_MATCH_1}', the program says '${version}'")
endif()
# The changelog's newest entry is that version too.
execute_process(COMMAND gzip -dc ${prefix}/share/doc/velmora/changelog.gz
                OUTPUT_VARIABLE changelog RESULT_VARIABLE rc)
string(REGEX MATCH "^velmora \\(([^)]*)\\)" _ "${changelog}")
if(NOT rc EQUAL 0 OR NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "the newest changelog entry is '${CMAKE_MATCH_1}', the program says '${version}'")
endif()

# The manual page names every option and the argument that --help lists.
execute_process(COMMAND ${prefix}/bin/velmora --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
execute_process(COMMAND gzip -dc ${prefix}/share/man/man1/velmora.1.gz OUTPUT_VARIABLE page)
string(REPLACE "\\-" "-" page "${page}")
string(REGEX MATCHALL "(^|\n)  (-[a-z], )?--?[a-z-]+|\n  [a-z]+ " options "${help}")
list(LENGTH options count)
if(NOT rc EQUAL 0 OR count LESS 3)
    message(FATAL_ERROR "velmora --help lists no options:\n${help}")
endif()
foreach(option ${options})
    string(REGEX REPLACE "^\n?  (-[a-z], )?" "" option "${option}")
    string(STRIP "${option}" option)
    string(FIND "${page}" "${option}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the manual page does not name ${option} (velmora --help lists it)")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "installed ${prefix}: every file present and valid")
