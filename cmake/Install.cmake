# SPDX-License-Identifier: GPL-3.0-or-later
# Puts Floatcap on a system the way a desktop expects: the programs (installed by their own
# rooms), the desktop entry, hicolor icons, AppStream metainfo, man pages and the licence; and
# packs all of it as a Debian package with `cpack -G DEB`.
#
# The build tree mirrors the installed share/ folder (icons, man pages), as it already does
# for the help page, so that a built floatcap finds everything where an installed one would.

set(floatcap_share ${CMAKE_BINARY_DIR}/share)

install(FILES resources/desktop/${FLOATCAP_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# D-Bus activation (DBusActivatable=true in the desktop entry): the bus starts floatcap without
# arguments, which is a start as at login. Written at install time, so that the Exec= line
# follows the prefix of the install (cmake --install --prefix, the Debian package's /usr).
set(floatcap_service ${FLOATCAP_APPSTREAM_ID}.service)
# Configured straight into the destination: installs that run at once (the package checks)
# share no file of the build tree.
install(CODE "
    set(CMAKE_INSTALL_FULL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(FLOATCAP_APPSTREAM_ID ${FLOATCAP_APPSTREAM_ID})
    set(floatcap_installed
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services/${floatcap_service}\")
    message(STATUS \"Installing: \${floatcap_installed}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/resources/dbus/${floatcap_service}.in\"
                   \"\${floatcap_installed}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${floatcap_installed}\")
")
include(cmake/Metainfo.cmake)
set(floatcap_metainfo_source ${PROJECT_SOURCE_DIR}/resources/desktop/${FLOATCAP_APPSTREAM_ID}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${floatcap_metainfo_source})
floatcap_write_metainfo(${floatcap_metainfo_source}
    ${floatcap_share}/metainfo/${FLOATCAP_APPSTREAM_ID}.metainfo.xml
    "${FLOATCAP_HOMEPAGE_URL}" "${FLOATCAP_SCREENSHOT_BASE_URL}")
install(FILES ${floatcap_share}/metainfo/${FLOATCAP_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence as Debian reads it: machine-readable, pointing at the system's copy of the GPL.
install(FILES resources/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Icons: the SVG as drawn, and PNGs rendered from it for the panels and menus that want
# pixels at their own size. Named by the application id, as software centres look them up,
# and by the old name as well, for menu entries and shortcuts that still name it.
set(floatcap_icon_names ${FLOATCAP_APPSTREAM_ID} floatcap)
set(FLOATCAP_ICON_SIZES 16 22 24 32 48 64 128 256)
set(floatcap_icon_svg ${PROJECT_SOURCE_DIR}/resources/icons/floatcap.svg)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert renders Floatcap's icons: install librsvg2-bin")
endif()
foreach(name IN LISTS floatcap_icon_names)
    install(FILES ${floatcap_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${name}.svg)
endforeach()
set(floatcap_icon_pngs)
foreach(size IN LISTS FLOATCAP_ICON_SIZES)
    set(dir icons/hicolor/${size}x${size}/apps)
    set(png ${floatcap_share}/${dir}/floatcap.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${floatcap_share}/${dir}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${floatcap_icon_svg}
        DEPENDS ${floatcap_icon_svg}
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    list(APPEND floatcap_icon_pngs ${png})
    foreach(name IN LISTS floatcap_icon_names)
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/${dir} RENAME ${name}.png)
    endforeach()
endforeach()

# Man pages carry the project's version and go out compressed, as Debian ships them.
find_program(GZIP gzip REQUIRED)
set(floatcap_man_dir ${floatcap_share}/man/man1)
set(floatcap_man_pages)
foreach(page floatcap.1 floatcap-grab.1)
    configure_file(resources/man/${page} ${floatcap_man_dir}/${page} @ONLY)
    add_custom_command(OUTPUT ${floatcap_man_dir}/${page}.gz
        COMMAND ${GZIP} -9 --no-name --keep --force ${page}
        WORKING_DIRECTORY ${floatcap_man_dir}
        DEPENDS ${floatcap_man_dir}/${page}
        COMMENT "Compressing ${page}"
        VERBATIM)
    list(APPEND floatcap_man_pages ${floatcap_man_dir}/${page}.gz)
    install(FILES ${floatcap_man_dir}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

add_custom_target(floatcap_desktop_files ALL DEPENDS ${floatcap_icon_pngs} ${floatcap_man_pages})

# Shell completions, where each shell looks for those of installed programs: bash's folder as
# bash-completion names it, relative to its prefix, so that it follows ours.
set(FLOATCAP_BASH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
if(BASH_COMPLETION_FOUND)
    pkg_get_variable(floatcap_bash_dir bash-completion completionsdir)
    pkg_get_variable(floatcap_bash_prefix bash-completion prefix)
    string(FIND "${floatcap_bash_dir}" "${floatcap_bash_prefix}/" floatcap_bash_at)
    if(floatcap_bash_prefix AND floatcap_bash_at EQUAL 0)
        string(LENGTH "${floatcap_bash_prefix}/" floatcap_bash_at)
        string(SUBSTRING "${floatcap_bash_dir}" ${floatcap_bash_at} -1 FLOATCAP_BASH_COMPLETION_DIR)
    endif()
endif()
foreach(program floatcap floatcap-grab)
    install(FILES resources/completions/floatcap.bash DESTINATION ${FLOATCAP_BASH_COMPLETION_DIR}
            RENAME ${program})
    install(FILES resources/completions/${program}.fish
            DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
endforeach()
install(FILES resources/completions/_floatcap DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

# The Debian package. dpkg-shlibdeps finds the libraries the programs link; Depends adds
# what they load at run time: TIFF through Qt's image format plugins, and Qt's own translations.
set(FLOATCAP_PACKAGE_MAINTAINER "Floatcap developers <developers@floatcap.org>"
    CACHE STRING "The Debian package's Maintainer: name <address>")
set(FLOATCAP_DEB_RELEASE 1 CACHE STRING "The Debian revision of the package")
set(FLOATCAP_DEB_VERSION ${PROJECT_VERSION}-${FLOATCAP_DEB_RELEASE})
# The package's changelog, dated as the metainfo dates this release.
file(READ ${floatcap_metainfo_source} floatcap_metainfo)
string(REGEX MATCH "<release version=\"${PROJECT_VERSION}\" date=\"([0-9-]+)\""
       floatcap_release "${floatcap_metainfo}")
if(NOT floatcap_release)
    message(FATAL_ERROR "the metainfo has no release ${PROJECT_VERSION}")
endif()
execute_process(COMMAND date --utc -R -d ${CMAKE_MATCH_1}
                OUTPUT_VARIABLE floatcap_release_date OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(floatcap_changelog ${CMAKE_BINARY_DIR}/debian/changelog.Debian)
file(CONFIGURE OUTPUT ${floatcap_changelog} CONTENT
"floatcap (${FLOATCAP_DEB_VERSION}) unstable; urgency=medium

  * Floatcap ${PROJECT_VERSION}.

 -- ${FLOATCAP_PACKAGE_MAINTAINER}  ${floatcap_release_date}
")
add_custom_command(OUTPUT ${floatcap_changelog}.gz
    COMMAND ${GZIP} -9 --no-name --keep --force ${floatcap_changelog}
    DEPENDS ${floatcap_changelog}
    COMMENT "Compressing the Debian changelog"
    VERBATIM)
add_custom_target(floatcap_changelog ALL DEPENDS ${floatcap_changelog}.gz)
install(FILES ${floatcap_changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES resources/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME floatcap)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME floatcap)
set(CPACK_PACKAGE_VENDOR "Floatcap developers")
set(CPACK_PACKAGE_CONTACT ${FLOATCAP_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${FLOATCAP_DEB_RELEASE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screenshots that float above your windows")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Floatcap is a small screenshot tool that lives in the tray. Press Ctrl+Shift+5\n"
    "anywhere, pick a region, a window or the whole screen, and the picture floats\n"
    "above all windows as a snap, at the pointer, already on the clipboard. Snaps\n"
    "can be moved, zoomed, made translucent, copied, cut and saved as PNG, JPEG,\n"
    "GIF or TIFF. The tray menu keeps the last 50 captures.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${FLOATCAP_HOMEPAGE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins, qt6-translations-l10n")
# The shutter sound comes from the sound theme; the help page opens through xdg-open; Copy
# Text reads English with Tesseract's data, and is greyed out without it; GNOME's keyboard
# shortcut calls the running floatcap with gdbus, and starts floatcap --capture without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "sound-theme-freedesktop, xdg-utils, tesseract-ocr-eng, libglib2.0-bin")
include(CPack)
