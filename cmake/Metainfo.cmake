# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the AppStream metainfo with the project's homepage and the address its screenshots
# are published at, and without the homepage or the screenshots where none is given: an
# address that leads nowhere is worse than none. Included by the build, or run on its own:
#
#   cmake -DIN=FILE -DOUT=FILE [-DHOMEPAGE_URL=URL] [-DSCREENSHOT_BASE_URL=URL] -P Metainfo.cmake

function(floatcap_write_metainfo in out homepage screenshots)
    file(READ ${in} text)
    if(homepage STREQUAL "")
        string(REGEX REPLACE "[ ]*<url type=\"homepage\">[^\n]*\n" "" text "${text}")
    endif()
    if(screenshots STREQUAL "")
        string(REGEX REPLACE "[ ]*<screenshots>.*</screenshots>\n" "" text "${text}")
    endif()
    string(REGEX REPLACE "/+$" "" screenshots "${screenshots}")
    string(REPLACE "@FLOATCAP_HOMEPAGE_URL@" "${homepage}" text "${text}")
    string(REPLACE "@FLOATCAP_SCREENSHOT_BASE_URL@" "${screenshots}" text "${text}")
    file(WRITE ${out} "${text}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    floatcap_write_metainfo("${IN}" "${OUT}" "${HOMEPAGE_URL}" "${SCREENSHOT_BASE_URL}")
endif()
