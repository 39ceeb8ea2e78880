# SPDX-License-Identifier: MIT
# Driven by the qmake_consumer test (cmake -P): installs the library into a
# scratch prefix, then builds a qmake project that asks for QT += hxwidgets,
# with the prefix's Qt data folder on QMAKEPATH, and runs it.
#   -DHX_BUILD_DIR -DHX_WORK_DIR -DHX_CONSUMER_SOURCE -DHX_QMAKE -DHX_MODULE_DIR
#   (the .pri's folder below the prefix) [-DHX_CONSUMER_CXX_FLAGS]
#   -DHX_SYSTEM=ON: build against the copy installed on the system instead.
include(${CMAKE_CURRENT_LIST_DIR}/../hxrun.cmake)
set(prefix ${HX_WORK_DIR}/prefix)
set(build ${HX_WORK_DIR}/build)
file(REMOVE_RECURSE ${HX_WORK_DIR})
file(MAKE_DIRECTORY ${build})

set(qmake_args)
if(NOT HX_SYSTEM)
    hx_run(${CMAKE_COMMAND} --install ${HX_BUILD_DIR} --prefix ${prefix} --component dev)
    hx_run(${CMAKE_COMMAND} --install ${HX_BUILD_DIR} --prefix ${prefix} --component runtime)
    set(pri ${prefix}/${HX_MODULE_DIR}/qt_lib_hxwidgets.pri)
    if(NOT EXISTS ${pri})
        message(FATAL_ERROR "the module file is not installed: ${pri}")
    endif()
    # QMAKEPATH names folders that hold mkspecs/modules/.
    string(REGEX REPLACE "/?mkspecs/modules/?$" "" qmakepath "${HX_MODULE_DIR}")
    set(ENV{QMAKEPATH} ${prefix}/${qmakepath})
endif()
if(HX_CONSUMER_CXX_FLAGS)
    list(APPEND qmake_args "QMAKE_CXXFLAGS+=${HX_CONSUMER_CXX_FLAGS}" "QMAKE_LFLAGS+=${HX_CONSUMER_CXX_FLAGS}")
endif()
hx_run(${HX_QMAKE} ${HX_CONSUMER_SOURCE}/hxqmake.pro ${qmake_args} WORKING_DIRECTORY ${build})
hx_run(make WORKING_DIRECTORY ${build})
# Without the module qmake stops with "Unknown module(s) in QT: hxwidgets";
# the program must also have been linked against the installed library.
if(NOT HX_SYSTEM)
    file(GLOB_RECURSE sos ${prefix}/libhxwidgets*.so.${HX_SOVERSION})
    list(GET sos 0 so)
    get_filename_component(sodir ${so} DIRECTORY)
    set(ENV{LD_LIBRARY_PATH} "${sodir}:$ENV{LD_LIBRARY_PATH}")
endif()
hx_run(${build}/hxqmake)
if(NOT last_output MATCHES "hxwidgets qmake consumer ok")
    message(FATAL_ERROR "the qmake consumer printed: ${last_output}${last_error}")
endif()
if(NOT HX_SYSTEM)
    # It must have run the installed copy, not one found elsewhere.
    find_program(LDD ldd)
    if(LDD)
        hx_run(${LDD} ${build}/hxqmake)
        if(NOT last_output MATCHES "${sodir}")
            message(FATAL_ERROR "the qmake consumer did not load the library from ${sodir}:\n${last_output}")
        endif()
    endif()
endif()
message(STATUS "a qmake project built with QT += hxwidgets and ran")
