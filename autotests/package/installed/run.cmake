# SPDX-License-Identifier: MIT
# Run by CI after the Debian packages are installed (cmake -P): builds the
# consumer projects against the system copy, with nothing pointing at a
# prefix, through the CMake package, pkg-config and qmake of each Qt major,
# and runs them. Each program must load the packaged library, and
# dpkg-shlibdeps must turn it into a dependency on the library's package.
#   -DHX_TREE=<source tree> -DHX_WORK_DIR=<scratch folder> [-DHX_QT_MAJORS=5;6]
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../hxrun.cmake)
set(consumer ${HX_TREE}/autotests/package/consumer)
set(qmake_consumer ${HX_TREE}/autotests/package/qmake)
if(NOT HX_QT_MAJORS)
    set(HX_QT_MAJORS 5 6)
endif()
file(REMOVE_RECURSE ${HX_WORK_DIR})
set(ENV{QT_QPA_PLATFORM} offscreen)
unset(ENV{PKG_CONFIG_PATH})
unset(ENV{QMAKEPATH})
unset(ENV{LD_LIBRARY_PATH})
unset(ENV{CMAKE_PREFIX_PATH})

# <binary> must print <expected>, load lib<library>.so.<SOVERSION> from the file the
# package <package> installed, and dpkg-shlibdeps must name <package>.
function(check_binary binary expected library package)
    hx_run(${binary})
    if(NOT last_output MATCHES "${expected}")
        message(FATAL_ERROR "${binary} printed: ${last_output}")
    endif()
    hx_run(ldd ${binary})
    if(NOT last_output MATCHES "lib${library}\\.so\\.${HX_SOVERSION} => ([^ ]+) ")
        message(FATAL_ERROR "${binary} does not load lib${library}.so.${HX_SOVERSION}:\n${last_output}")
    endif()
    # /lib is a link to /usr/lib; dpkg knows the file by its real path.
    file(REAL_PATH "${CMAKE_MATCH_1}" loaded)
    hx_run(dpkg-query -S ${loaded})
    if(NOT last_output MATCHES "^${package}(:[a-z0-9]+)?: ")
        message(FATAL_ERROR "${binary} loads ${loaded}, which ${package} did not install: ${last_output}")
    endif()
    # dpkg-shlibdeps reads the package's shlibs file; it needs a debian/control.
    get_filename_component(dir ${binary} DIRECTORY)
    set(shlibs_dir ${dir}/shlibdeps)
    file(MAKE_DIRECTORY ${shlibs_dir}/debian)
    file(WRITE ${shlibs_dir}/debian/control "Source: hxconsumer\n\nPackage: hxconsumer\nArchitecture: any\n")
    execute_process(COMMAND dpkg-shlibdeps -O -e${binary} WORKING_DIRECTORY ${shlibs_dir}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "shlibs:Depends=.*${package} \\(>= [0-9.]+\\)")
        message(FATAL_ERROR "dpkg-shlibdeps on ${binary} does not name ${package}:\n${out}\n${err}")
    endif()
    string(STRIP "${out}" out)
    message(STATUS "${binary}: ${out}")
endfunction()

foreach(major IN LISTS HX_QT_MAJORS)
    set(library hxwidgets-qt${major})
    set(package libhxwidgets-qt${major}-${HX_SOVERSION})
    if(major EQUAL 5)
        set(cmake_package HXWidgets)
        set(pc hxwidgets)
        set(qmake qmake)
    else()
        set(cmake_package HXWidgetsQt${major})
        set(pc hxwidgets-qt${major})
        set(qmake qmake${major})
    endif()
    set(work ${HX_WORK_DIR}/qt${major})

    # CMake: find_package() with no hint, as a project on the system does.
    hx_run(${CMAKE_COMMAND} -S ${consumer} -B ${work}/cmake -DCMAKE_BUILD_TYPE=Release
        -DHX_PACKAGE=${cmake_package} -DHX_QT_FIRST=${major})
    hx_run(${CMAKE_COMMAND} --build ${work}/cmake)
    check_binary(${work}/cmake/hxconsumer "hxwidgets consumer ok [0-9.]+, Qt ${major}\\." ${library} ${package})

    # pkg-config: the compiler and the flags, nothing else.
    hx_run(pkg-config --cflags --libs ${pc})
    string(REGEX REPLACE "[ \n]+" ";" flags "${last_output}")
    list(REMOVE_ITEM flags "")
    file(MAKE_DIRECTORY ${work}/pkgconfig)
    hx_run(c++ -std=c++17 -fPIC ${consumer}/main.cpp ${consumer}/classheaders.cpp ${flags}
        -o ${work}/pkgconfig/hxconsumer)
    check_binary(${work}/pkgconfig/hxconsumer "hxwidgets consumer ok [0-9.]+, Qt ${major}\\." ${library} ${package})

    # qmake: QT += hxwidgets finds the module file in Qt's own folder.
    file(MAKE_DIRECTORY ${work}/qmake)
    hx_run(${qmake} ${qmake_consumer}/hxqmake.pro WORKING_DIRECTORY ${work}/qmake)
    hx_run(make WORKING_DIRECTORY ${work}/qmake)
    check_binary(${work}/qmake/hxqmake "hxwidgets qmake consumer ok" ${library} ${package})
endforeach()
message(STATUS "the installed packages serve CMake, pkg-config and qmake consumers")
