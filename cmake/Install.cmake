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
install(FILES resources/desktop/${FLOATCAP_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# Icons: the SVG as drawn, and PNGs rendered from it for the panels and menus that want
# pixels at their own size.
set(FLOATCAP_ICON_SIZES 16 22 24 32 48 64 128 256)
set(floatcap_icon_svg ${PROJECT_SOURCE_DIR}/resources/icons/floatcap.svg)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert renders Floatcap's icons: install librsvg2-bin")
endif()
install(FILES ${floatcap_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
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
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/${dir})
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

# The Debian package. dpkg-shlibdeps finds the libraries the programs link; Depends adds
# what they load at run time: TIFF through Qt's image format plugins, and Qt's own translations.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME floatcap)
set(CPACK_PACKAGE_VENDOR "Floatcap developers")
set(CPACK_PACKAGE_CONTACT "Floatcap developers <floatcap@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screenshots that float above your windows")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Floatcap is a small screenshot tool that lives in the tray. Press Ctrl+Shift+5\n"
    "anywhere, pick a region, a window or the whole screen, and the picture floats\n"
    "above all windows as a snap, at the pointer, already on the clipboard. Snaps\n"
    "can be moved, zoomed, made translucent, copied, cut and saved as PNG, JPEG,\n"
    "GIF or TIFF. The tray menu keeps the last 50 captures.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins, qt6-translations-l10n")
# The shutter sound comes from the sound theme; the help page opens through xdg-open; Copy
# Text reads English with Tesseract's data, and is greyed out without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop, xdg-utils, tesseract-ocr-eng")
include(CPack)
