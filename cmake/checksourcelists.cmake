# SPDX-License-Identifier: MIT
# Driven by the source_lists test (cmake -P): every source file in the tree
# must be named by some target, since no folder picks up its files by
# globbing. A file that is only on disk was forgotten in its folder's
# CMakeLists.txt, and would silently not be built, tested or installed.
#   -DHX_SOURCE_DIR=<tree> -DHX_LISTED=<file with one listed path a line>
cmake_minimum_required(VERSION 3.21)
file(STRINGS "${HX_LISTED}" listed)

#   -DHX_UNBUILT=<comma-separated folders this configuration does not build>
string(REPLACE "," ";" unbuilt "${HX_UNBUILT}")
set(patterns)
foreach(dir IN ITEMS src autotests fuzz benchmarks examples designer)
    foreach(ext IN ITEMS cpp h ui qrc)
        list(APPEND patterns "${HX_SOURCE_DIR}/${dir}/*.${ext}")
    endforeach()
endforeach()
list(APPEND patterns "${HX_SOURCE_DIR}/translations/*.ts" "${HX_SOURCE_DIR}/styles/images/*.png")
file(GLOB_RECURSE on_disk ${patterns})

# Files that are deliberately outside the build: the projects under
# autotests/package/ are configured on their own by the package tests, and
# the glyph and icon drawers are run by hand when their images change.
set(outside
    "^autotests/package/[^/]+/"
    "^styles/images/make-glyphs\\.cpp$"
    "^designer/icons/make-icons\\.cpp$")
foreach(dir IN LISTS unbuilt)
    list(APPEND outside "^${dir}/")
endforeach()

set(missing)
foreach(f IN LISTS on_disk)
    file(RELATIVE_PATH rel "${HX_SOURCE_DIR}" "${f}")
    set(skip FALSE)
    foreach(re IN LISTS outside)
        if(rel MATCHES "${re}")
            set(skip TRUE)
        endif()
    endforeach()
    if(NOT skip AND NOT f IN_LIST listed)
        list(APPEND missing "${rel}")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " text)
    message(FATAL_ERROR "files that no CMakeLists.txt lists (add each to its folder's list):\n  ${text}")
endif()
list(LENGTH on_disk n)
message(STATUS "all ${n} source files are listed")
