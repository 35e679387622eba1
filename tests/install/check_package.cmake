cmake_minimum_required(VERSION 3.25)
# Builds the Debian package from the built tree (no rebuild) and checks its control fields and
# contents: the shared libraries' packages found by dpkg-shlibdeps, the QML modules named by
# hand, and the desktop files in place; lintian must report no error and no warning.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DCPACK=cpack -DLINTIAN=lintian -P check_package.cmake
foreach(var BUILD_DIR WORK_DIR CPACK LINTIAN)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${out}")
endif()
file(GLOB debs ${WORK_DIR}/velmora_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one velmora_*.deb in ${WORK_DIR}, found: ${debs}")
endif()

execute_process(COMMAND dpkg-deb --field ${debs} Package Version Architecture Depends
                OUTPUT_VARIABLE fields RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --field failed")
endif()
foreach(want "Package: velmora" "libmpv2" "libqt6quick6" "libsqlite3-0" "libqt6dbus6"
        "qml6-module-qtquick-controls" "qml6-module-qt5compat-graphicaleffects"
        "qt6-qpa-plugins")
    string(FIND "${fields}" "${want}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the control fields lack ${want}:\n${fields}")
    endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${debs} OUTPUT_VARIABLE contents RESULT_VARIABLE rc)
foreach(want "./usr/bin/velmora" "./usr/share/applications/app.velmora.Velmora.desktop"
        "./usr/share/metainfo/app.velmora.Velmora.metainfo.xml"
        "./usr/share/icons/hicolor/scalable/apps/app.velmora.Velmora.svg"
        "./usr/share/icons/hicolor/48x48/apps/app.velmora.Velmora.png")
    string(FIND "${contents}" "${want}" at)
    if(NOT rc EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${want}:\n${contents}")
    endif()
endforeach()

# The package ships no lintian overrides; one added later must say why in its comment.
if(NOT EXISTS ${LINTIAN})
    message(FATAL_ERROR "lintian is not installed (make deps installs it)")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --no-tag-display-limit ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian found faults in the package:\n${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "package: control fields and contents as expected, lintian clean")
