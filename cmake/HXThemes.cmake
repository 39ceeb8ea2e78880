# SPDX-License-Identifier: MIT
# hx_generate_theme(<template> <colours> <theme> <output>)
#
# Writes one theme sheet from the shared template:
#  - a line that starts with @light@ or @dark@ is kept, without the marker,
#    only in that theme;
#  - @theme@ becomes the theme's name;
#  - @name@ becomes the colour of that name for the theme, from the colours
#    table (lines "name light dark"; lines starting with # are comments).
# A placeholder the table does not know stops the configuration. The output
# is rewritten only when it changes, so that rcc does not run needlessly.
# Both files are configure dependencies: editing either regenerates.
function(hx_generate_theme template colours theme output)
    if(theme STREQUAL "light")
        set(column 1)
        set(other dark)
    elseif(theme STREQUAL "dark")
        set(column 2)
        set(other light)
    else()
        message(FATAL_ERROR "hx_generate_theme: unknown theme '${theme}'")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${template}" "${colours}")

    file(READ "${template}" sheet)
    # Markers stand at the start of a line; the template never starts with one.
    string(REGEX REPLACE "\n@${other}@[^\n]*" "" sheet "${sheet}")
    string(REPLACE "\n@${theme}@" "\n" sheet "${sheet}")
    string(REPLACE "@theme@" "${theme}" sheet "${sheet}")

    file(STRINGS "${colours}" rows REGEX "^[a-z]")
    foreach(row IN LISTS rows)
        string(REGEX REPLACE "[ \t]+" ";" fields "${row}")
        list(LENGTH fields count)
        if(NOT count EQUAL 3)
            message(FATAL_ERROR "${colours}: expected \"name light dark\", found \"${row}\"")
        endif()
        list(GET fields 0 name)
        list(GET fields ${column} value)
        string(REPLACE "@${name}@" "${value}" sheet "${sheet}")
    endforeach()

    string(REGEX MATCHALL "@[a-z][a-z0-9-]*@" unknown "${sheet}")
    if(unknown)
        list(REMOVE_DUPLICATES unknown)
        message(FATAL_ERROR "${template}: no colour in ${colours} for ${unknown}")
    endif()

    set(old "")
    if(EXISTS "${output}")
        file(READ "${output}" old)
    endif()
    if(NOT old STREQUAL sheet)
        file(WRITE "${output}" "${sheet}")
    endif()
endfunction()
