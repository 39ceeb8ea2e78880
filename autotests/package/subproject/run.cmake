# SPDX-License-Identifier: MIT
# Driven by the subproject test (cmake -P): a parent project takes the tree
# in with add_subdirectory(); it must get the library and nothing else (no
# tests, gallery, benchmarks, fuzz targets, docs or Designer plugin), and a
# program linking that library must run.
include(${CMAKE_CURRENT_LIST_DIR}/../hxrun.cmake)
set(build ${HX_WORK_DIR}/build)
file(REMOVE_RECURSE ${HX_WORK_DIR})

hx_run(${CMAKE_COMMAND} -S ${HX_PARENT_SOURCE} -B ${build} -G ${HX_CMAKE_GENERATOR}
    -DHX_TREE=${HX_TREE}
    -DCMAKE_CXX_COMPILER=${HX_CXX_COMPILER}
    -DCMAKE_CXX_COMPILER_LAUNCHER=${HX_CXX_COMPILER_LAUNCHER}
    "-DCMAKE_CXX_FLAGS=${HX_PARENT_CXX_FLAGS}"
    ${HX_PARENT_ARGS} -DHXWIDGETS_QT_MAJOR=${HX_PARENT_QT_MAJOR})

file(STRINGS ${build}/hxwidgets-targets.txt targets)
set(expected hxwidgets hxwidgets_objects hxwidgets_resources)
if(NOT targets STREQUAL expected)
    message(FATAL_ERROR "the subproject made the targets [${targets}], expected only [${expected}]")
endif()
hx_run(${CMAKE_COMMAND} --build ${build} --parallel ${HX_PARALLEL})
hx_run(${CMAKE_CTEST_COMMAND} --test-dir ${build} -N)
if(NOT last_output MATCHES "Total Tests: 0")
    message(FATAL_ERROR "the subproject added tests to its parent:\n${last_output}")
endif()
hx_run(${build}/hxparent)
if(NOT last_output MATCHES "hxwidgets subproject ok")
    message(FATAL_ERROR "the parent's program printed: ${last_output}")
endif()
if(HX_PARENT_ARGS MATCHES "BUILD_SHARED_LIBS=OFF")
    file(GLOB shared ${build}/hxwidgets/src/libhxwidgets-qt${HX_PARENT_QT_MAJOR}.so*)
    if(shared OR NOT EXISTS ${build}/hxwidgets/src/libhxwidgets-qt${HX_PARENT_QT_MAJOR}.a)
        message(FATAL_ERROR "asked for a static library, but got: ${shared}")
    endif()
    # Installed, the static library's CMake package and pkg-config module
    # must carry what it links inside (Qt Network, xcb) for a consumer.
    set(prefix ${HX_WORK_DIR}/prefix)
    hx_run(${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
    if(HX_PARENT_QT_MAJOR EQUAL 5)
        set(package HXWidgets)
        set(module hxwidgets)
    else()
        set(package HXWidgetsQt${HX_PARENT_QT_MAJOR})
        set(module hxwidgets-qt${HX_PARENT_QT_MAJOR})
    endif()
    hx_run(${CMAKE_COMMAND} -S ${HX_CONSUMER_SOURCE} -B ${HX_WORK_DIR}/consumer -G ${HX_CMAKE_GENERATOR}
        -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release -DHX_PACKAGE=${package}
        -DCMAKE_CXX_COMPILER=${HX_CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${HX_PARENT_CXX_FLAGS}")
    hx_run(${CMAKE_COMMAND} --build ${HX_WORK_DIR}/consumer)
    hx_run(${HX_WORK_DIR}/consumer/hxconsumer)
    if(NOT last_output MATCHES "hxwidgets consumer ok [0-9.]+, Qt ${HX_PARENT_QT_MAJOR}\\.")
        message(FATAL_ERROR "the consumer of the installed static library printed: ${last_output}")
    endif()
    find_program(PKG_CONFIG pkg-config)
    if(PKG_CONFIG)
        file(GLOB_RECURSE pcs ${prefix}/${module}.pc)
        get_filename_component(pcdir "${pcs}" DIRECTORY)
        set(ENV{PKG_CONFIG_PATH} ${pcdir})
        hx_run(${PKG_CONFIG} --static --libs ${module})
        if(NOT last_output MATCHES "-lQt${HX_PARENT_QT_MAJOR}Network")
            message(FATAL_ERROR "pkg-config --static ${module} does not link Qt Network: ${last_output}")
        endif()
        unset(ENV{PKG_CONFIG_PATH})
    endif()
endif()
message(STATUS "the subproject built the library only, and a program using it ran")
