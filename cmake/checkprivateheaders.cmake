# SPDX-License-Identifier: MIT
# Driven by the private_headers test (cmake -P): a header of the library that
# is not installed is named *_p.h and opens (after its licence line) with
# the line saying it is not part of the interface; an installed header has a plain name. A header
# that breaks either rule misleads the reader about what applications may use.
#   -DHX_SOURCE_DIR=<tree> -DHX_PUBLIC=<file with one installed header a line>
cmake_minimum_required(VERSION 3.16)
file(STRINGS "${HX_PUBLIC}" public)
file(GLOB_RECURSE headers "${HX_SOURCE_DIR}/src/*.h")
set(notice "This header is not part of the hxwidgets interface")
set(faults)
foreach(h IN LISTS headers)
    file(RELATIVE_PATH rel "${HX_SOURCE_DIR}" "${h}")
    if(h IN_LIST public)
        if(rel MATCHES "_p\\.h$")
            list(APPEND faults "${rel}: installed, yet named as a private header")
        endif()
    elseif(NOT rel MATCHES "_p\\.h$")
        list(APPEND faults "${rel}: not installed, so it is to be named *_p.h")
    else()
        # The notice comes first, after the licence line.
        file(STRINGS "${h}" first LIMIT_COUNT 2)
        if(NOT first MATCHES "${notice}")
            list(APPEND faults "${rel}: its first lines are to say \"// ${notice}: ...\"")
        endif()
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "headers that say the wrong thing about the interface:\n  ${text}")
endif()
list(LENGTH headers n)
message(STATUS "all ${n} library headers are named for what they are")
