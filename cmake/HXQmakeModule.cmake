# SPDX-License-Identifier: MIT
# The qmake module file (qt_lib_hxwidgets.pri), so that a qmake project can
# write QT += hxwidgets. It goes where the Qt it was built against keeps its
# module files, taken relative to Qt's own prefix like the Designer plugin:
# with --prefix /usr that is Qt's folder itself, with another prefix the same
# layout below it (a qmake project then finds it through QMAKEPATH set to
# <prefix>/<that folder without mkspecs/modules>).
# Only for the shared library: qmake's module files cannot carry a static
# library's own link dependencies (xcb) without passing them to every project.
if(NOT HX_SHARED)
    return()
endif()
set(HXWIDGETS_QMAKE_MODULE_DIR "" CACHE STRING
    "Where qt_lib_hxwidgets.pri is installed (relative paths are below the install prefix; empty: the mkspecs/modules folder of the Qt built against)")
set(hx_qmake_module_dir "${HXWIDGETS_QMAKE_MODULE_DIR}")
if(NOT hx_qmake_module_dir)
    get_target_property(hx_qmake Qt${QT_VERSION_MAJOR}::qmake IMPORTED_LOCATION)
    execute_process(COMMAND ${hx_qmake} -query QT_HOST_DATA
        OUTPUT_VARIABLE hx_qt_host_data OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${hx_qmake} -query QT_INSTALL_PREFIX
        OUTPUT_VARIABLE hx_qt_prefix OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(RELATIVE_PATH hx_rel_host_data "${hx_qt_prefix}" "${hx_qt_host_data}")
    set(hx_qmake_module_dir "${hx_rel_host_data}/mkspecs/modules")
endif()
# From the module folder back to the prefix. An absolute folder is related
# to the configured prefix (installing with another --prefix then needs a
# relative HXWIDGETS_QMAKE_MODULE_DIR).
if(IS_ABSOLUTE "${hx_qmake_module_dir}")
    file(RELATIVE_PATH HX_PRI_TO_PREFIX "${hx_qmake_module_dir}" "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH HX_PRI_TO_PREFIX "/${hx_qmake_module_dir}" "/")
endif()
string(REGEX REPLACE "/$" "" HX_PRI_TO_PREFIX "${HX_PRI_TO_PREFIX}")
if(NOT DEFINED HX_INSTALL_INCLUDEDIR)
    set(HX_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
endif()
set(HX_QMAKE_INCLUDEDIR ${HX_INSTALL_INCLUDEDIR})
set(HX_QMAKE_LIBRARY "$<TARGET_FILE_BASE_NAME:hxwidgets>")
configure_file(${PROJECT_SOURCE_DIR}/cmake/qt_lib_hxwidgets.pri.in
    ${CMAKE_CURRENT_BINARY_DIR}/qt_lib_hxwidgets.pri.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/qt_lib_hxwidgets.pri
    INPUT ${CMAKE_CURRENT_BINARY_DIR}/qt_lib_hxwidgets.pri.in)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt_lib_hxwidgets.pri
    DESTINATION ${hx_qmake_module_dir} COMPONENT dev)
# For the qmake_consumer test.
set_property(GLOBAL PROPERTY HXWIDGETS_QMAKE_MODULE_DIR "${hx_qmake_module_dir}")
