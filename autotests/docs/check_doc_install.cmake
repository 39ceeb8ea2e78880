# SPDX-License-Identifier: MIT
# cmake -DBUILD_DIR=... -DPREFIX=... -DDOC_DIR=... -DWITH_QCH=YES|NO -P check_doc_install.cmake
# Installs the doc component alone into PREFIX and checks that it holds the
# HTML pages and, when one is made, the Qt help file, and nothing else.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component doc --prefix ${PREFIX}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing the doc component failed: ${result}")
endif()
set(expected ${PREFIX}/${DOC_DIR}/html/index.html
    ${PREFIX}/${DOC_DIR}/html/classHX_1_1Widgets_1_1FramelessMessageBox.html)
if(WITH_QCH)
    list(APPEND expected ${PREFIX}/${DOC_DIR}/hxwidgets.qch)
endif()
foreach(f IN LISTS expected)
    if(NOT EXISTS ${f})
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(f IN LISTS installed)
    string(FIND "${f}" "${DOC_DIR}/" at)
    if(NOT at EQUAL 0)
        message(FATAL_ERROR "the doc component installs ${f}, outside ${DOC_DIR}")
    endif()
endforeach()
list(LENGTH installed n)
message(STATUS "the doc component installs ${n} files under ${DOC_DIR}")
