# SPDX-License-Identifier: MIT
# The command runner of the package tests (cmake -P scripts).
#   hx_run([WORKING_DIRECTORY <dir>] <command> <arg>...)
# runs the command and stops the script with its output when it fails; on
# success its standard output is in last_output and its error output in
# last_error, in the caller's scope.

# The library's SOVERSION, which its file names carry: the major version in
# the tree's project().
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../../CMakeLists.txt hx_project_line REGEX "^project\\(HXWidgets VERSION ")
string(REGEX REPLACE "^project\\(HXWidgets VERSION ([0-9]+)\\..*" "\\1" HX_SOVERSION "${hx_project_line}")
if(NOT HX_SOVERSION MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no major version in the project() line of the tree: '${hx_project_line}'")
endif()

function(hx_run)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "WORKING_DIRECTORY" "")
    set(where)
    if(arg_WORKING_DIRECTORY)
        set(where WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
    endif()
    execute_process(COMMAND ${arg_UNPARSED_ARGUMENTS} ${where}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        list(JOIN arg_UNPARSED_ARGUMENTS " " command)
        message(FATAL_ERROR "failed (${rc}): ${command}\n${out}\n${err}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
    set(last_error "${err}" PARENT_SCOPE)
endfunction()
