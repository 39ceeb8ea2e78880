# SPDX-License-Identifier: MIT
# Driven by the side_by_side test (cmake -P): the Qt 5 and the Qt 6 build go
# into one prefix. No file of one may be a file of the other (each is also
# installed alone, and what lands in the shared prefix must be byte for byte
# what it installed alone); then a Qt 5 and a Qt 6 consumer each build and run
# against their own flavour, through CMake and pkg-config, and a Qt 6 project
# that asks for the Qt 5 package is refused.
#
# HX_BUILD_DIR_5 / HX_BUILD_DIR_6: the two build folders.
include(${CMAKE_CURRENT_LIST_DIR}/../consumer/consumer.cmake)
file(REMOVE_RECURSE ${HX_WORK_DIR})
set(shared ${HX_WORK_DIR}/shared)

set(all_files)
foreach(major 5 6)
    set(alone ${HX_WORK_DIR}/alone-qt${major})
    hx_run(${CMAKE_COMMAND} --install ${HX_BUILD_DIR_${major}} --prefix ${alone})
    hx_run(${CMAKE_COMMAND} --install ${HX_BUILD_DIR_${major}} --prefix ${shared})
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${alone} ${alone}/*)
    if(NOT files)
        message(FATAL_ERROR "the Qt ${major} build installed nothing")
    endif()
    set(files_${major} ${files})
    list(APPEND all_files ${files})
endforeach()

set(only_5 ${files_5})
list(REMOVE_ITEM only_5 ${files_6})
set(clash ${files_5})
list(REMOVE_ITEM clash ${only_5})
if(clash)
    list(JOIN clash "\n  " clash)
    message(FATAL_ERROR "both flavours install these files:\n  ${clash}")
endif()
foreach(major 5 6)
    foreach(file IN LISTS files_${major})
        set(alone ${HX_WORK_DIR}/alone-qt${major})
        if(IS_SYMLINK ${alone}/${file})
            file(READ_SYMLINK ${alone}/${file} want)
            file(READ_SYMLINK ${shared}/${file} got)
        else()
            file(SHA256 ${alone}/${file} want)
            file(SHA256 ${shared}/${file} got)
        endif()
        if(NOT want STREQUAL got)
            message(FATAL_ERROR "${file} of the Qt ${major} build differs in the shared prefix")
        endif()
    endforeach()
endforeach()
file(GLOB_RECURSE shared_files LIST_DIRECTORIES false RELATIVE ${shared} ${shared}/*)
list(LENGTH shared_files n_shared)
list(LENGTH all_files n_all)
if(NOT n_shared EQUAL n_all)
    message(FATAL_ERROR "the shared prefix holds ${n_shared} files, the two flavours ${n_all}")
endif()

hx_cmake_consumer(${HX_CONSUMER_SOURCE} ${HX_WORK_DIR}/cmake-qt5 ${shared} HXWidgets hxwidgets-qt5 5
    ${HX_CMAKE_GENERATOR} "${HX_CONSUMER_CXX_FLAGS}")
hx_cmake_consumer(${HX_CONSUMER_SOURCE} ${HX_WORK_DIR}/cmake-qt6 ${shared} HXWidgetsQt6 hxwidgets-qt6 6
    ${HX_CMAKE_GENERATOR} "${HX_CONSUMER_CXX_FLAGS}")
hx_pkgconfig_consumer(${HX_CONSUMER_SOURCE} ${shared} hxwidgets hxwidgets-qt5 5 ${HX_WORK_DIR}/pc-qt5)
hx_pkgconfig_consumer(${HX_CONSUMER_SOURCE} ${shared} hxwidgets-qt6 hxwidgets-qt6 6 ${HX_WORK_DIR}/pc-qt6)

# A Qt 6 project must not get the Qt 5 package, nor a Qt 5 project the Qt 6 one.
foreach(pair "6;HXWidgets;HXWidgetsQt6" "5;HXWidgetsQt6;HXWidgets")
    list(GET pair 0 major)
    list(GET pair 1 package)
    list(GET pair 2 wanted)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${HX_CONSUMER_SOURCE} -B ${HX_WORK_DIR}/wrong-qt${major}
            -G ${HX_CMAKE_GENERATOR} -DCMAKE_PREFIX_PATH=${shared} -DHX_PACKAGE=${package} -DHX_QT_FIRST=${major}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc EQUAL 0 OR NOT err MATCHES "find_package\\(${wanted}\\)")
        message(FATAL_ERROR "a Qt ${major} project was not refused ${package} (${rc}):\n${out}\n${err}")
    endif()
endforeach()
message(STATUS "both flavours share one prefix, and each consumer builds and runs against its own")
