# What `cmake --install` puts on a Linux desktop, and the Debian package made from it
# (`make package`). The interface texts, pictures and fonts are resources inside the
# executable; Qt's own translations come from the Qt packages the program depends on.
include(GNUInstallDirs)

set(VELMORA_APP_ID app.velmora.Velmora)
set(VELMORA_LINUX_DIR ${CMAKE_CURRENT_SOURCE_DIR}/assets/linux)
set(VELMORA_ICON_SIZES 16 22 24 32 48 64 128 256 512)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VELMORA_LINUX_DIR}/${VELMORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELMORA_LINUX_DIR}/${VELMORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VELMORA_ICON_SIZES})
    install(FILES ${VELMORA_LINUX_DIR}/icons/${size}x${size}/${VELMORA_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${VELMORA_LINUX_DIR}/${VELMORA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The fonts built into the program come under their own licence. The folder is the package's
# name (CMAKE_INSTALL_DOCDIR would take the project's, "Velmora").
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/fonts/LICENSE-Roboto.txt
              ${CMAKE_CURRENT_SOURCE_DIR}/README.md
              ${VELMORA_LINUX_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)
# The changelog and the manual page go in compressed as Debian asks: gzip -9n keeps no name
# or time stamp, so the package is the same from one build to the next.
find_program(VELMORA_GZIP gzip REQUIRED)
set(VELMORA_DOCS_DIR ${CMAKE_CURRENT_BINARY_DIR}/linux-docs)
foreach(doc changelog velmora.1)
    add_custom_command(OUTPUT ${VELMORA_DOCS_DIR}/${doc}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_DOCS_DIR}
        COMMAND sh -c "'${VELMORA_GZIP}' -9nc '${VELMORA_LINUX_DIR}/${doc}' > '${doc}.gz'"
        WORKING_DIRECTORY ${VELMORA_DOCS_DIR}
        DEPENDS ${VELMORA_LINUX_DIR}/${doc}
        VERBATIM)
endforeach()
add_custom_target(velmora_linux_docs ALL
    DEPENDS ${VELMORA_DOCS_DIR}/changelog.gz ${VELMORA_DOCS_DIR}/velmora.1.gz)
install(FILES ${VELMORA_DOCS_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)
install(FILES ${VELMORA_DOCS_DIR}/velmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian package. The run-time packages are named by hand: dpkg-shlibdeps finds the shared
# libraries but not the QML modules the interface imports at run time, nor Qt SVG, whose
# image plugin draws the SVG pictures while the executable need not link the library.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_CONTACT "Velmora <support@velmora.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "IPTV player for live TV, catch-up, movies and series")
# The long description only: CPack puts the summary in front of it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velmora plays Xtream Codes panels and M3U playlist addresses: live channels\n\
with a programme guide, catch-up, movies and series with resume, favourites,\n\
search and a parental PIN.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://velmora.app/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, \
qml6-module-qtquick-window, qml6-module-qtqml, qml6-module-qtqml-models, \
qml6-module-qtqml-workerscript, qml6-module-qt5compat-graphicaleffects, qt6-qpa-plugins, \
qml6-module-qtquick-dialogs, qml6-module-qtquick-layouts, qml6-module-qt-labs-folderlistmodel, \
libqt6svg6, \
qt6-translations-l10n, libgl1-mesa-dri")
# The interface languages written in Thai, Devanagari, Hebrew and Chinese need fonts the
# bundled Roboto lacks.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, dbus-user-session, fonts-noto-core, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
include(CPack)
