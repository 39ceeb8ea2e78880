# SPDX-License-Identifier: MIT
# Driven by the theme_sheets test (cmake -P): the sheets generated from
# styles/hxwidgets.qss.in and styles/theme-colours.txt must be byte for byte
# the ones whose SHA-256 styles/hxwidgets-themes.sha256 records, so that a
# change to the template, the table or the generator cannot change a theme
# unnoticed. After a deliberate change of a theme, refresh the record
#   (cd build/src/utils/themes && sha256sum hxwidgets-*.qss) > styles/hxwidgets-themes.sha256
# and the screenshots (./dev.sh screenshots).
#   -DHX_SHEETS=<sheet>;<sheet> -DHX_DIGESTS=<file in sha256sum format>
cmake_minimum_required(VERSION 3.16)
file(STRINGS "${HX_DIGESTS}" records REGEX "^[0-9a-f]+  ")
set(failed)
foreach(sheet IN LISTS HX_SHEETS)
    get_filename_component(name "${sheet}" NAME)
    set(expected "")
    foreach(record IN LISTS records)
        if(record MATCHES "^([0-9a-f]+)  (.+)$" AND CMAKE_MATCH_2 STREQUAL name)
            set(expected "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT EXISTS "${sheet}")
        list(APPEND failed "${name}: not generated")
    elseif(expected STREQUAL "")
        list(APPEND failed "${name}: no digest recorded in ${HX_DIGESTS}")
    else()
        file(SHA256 "${sheet}" actual)
        if(NOT actual STREQUAL expected)
            list(APPEND failed "${name}: SHA-256 ${actual}, recorded ${expected}")
        endif()
    endif()
endforeach()
if(failed)
    list(JOIN failed "\n  " text)
    message(FATAL_ERROR "generated theme sheets differ from the recorded ones:\n  ${text}")
endif()
message(STATUS "theme sheets as recorded")
