# SPDX-License-Identifier: MIT
# The ABI baseline of the shipped library (libabigail), driven by the
# abi-check and abi-baseline targets (cmake -P):
#   -DHX_MODE=check|baseline -DHX_LIBRARY=<the .so> -DHX_BASELINE=<abi/NAME.abi>
#   -DHX_HEADERS_FILE=<the public headers, one a line> -DHX_WORK_DIR=<scratch folder>
#   -DHX_ABIDW=<abidw> -DHX_ABIDIFF=<abidiff>
# Only the types the public headers define count: a change in an internal
# class (behind a private pointer, say) or in Qt's is not one of ours.
cmake_minimum_required(VERSION 3.21)

file(STRINGS "${HX_HEADERS_FILE}" headers)
if(NOT headers)
    message(FATAL_ERROR "no public headers in ${HX_HEADERS_FILE}")
endif()
get_filename_component(baseline_name "${HX_BASELINE}" NAME)

# The types are told apart by the file name of their definition, which
# holds however the debug information spells the folder.
set(names)
foreach(h IN LISTS headers)
    get_filename_component(name "${h}" NAME_WE)
    list(APPEND names "${name}")
endforeach()
list(JOIN names "|" names)
set(suppressions ${HX_WORK_DIR}/abi-private-types.suppr)
# QColor's own enumerations (its colour model and name format) are left
# out of the file altogether: they are Qt's, reached only through QColor's
# private members, and no interface of the library names them.
file(WRITE ${suppressions} "[suppress_type]\n  source_location_not_regexp = (^|/)(${names})\\.h$\n"
    "[suppress_type]\n  type_kind = enum\n  name_regexp = ^QColor::[A-Za-z]+$\n  drop = yes\n")

if(HX_MODE STREQUAL "baseline")
    # Short locations and no build folders: the file must not depend on
    # where the tree was built.
    execute_process(COMMAND ${HX_ABIDW} --suppressions ${suppressions} --drop-private-types
            --short-locs --no-corpus-path --out-file ${HX_WORK_DIR}/abi-baseline.xml "${HX_LIBRARY}"
        RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "abidw failed (${rc})")
    endif()
    file(READ ${HX_WORK_DIR}/abi-baseline.xml xml)
    string(REGEX REPLACE " comp-dir-path='[^']*'" "" xml "${xml}")
    file(WRITE "${HX_BASELINE}" "${xml}")
    message(STATUS "wrote ${HX_BASELINE}; commit it")
    return()
endif()

if(NOT EXISTS "${HX_BASELINE}")
    message(FATAL_ERROR "no ABI baseline ${HX_BASELINE}: make one with the abi-baseline target and commit it")
endif()
execute_process(COMMAND ${HX_ABIDIFF} --suppressions ${suppressions} --drop-private-types
        "${HX_BASELINE}" "${HX_LIBRARY}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE errors)
# abidiff's status is a bit field: 1 error, 2 usage error, 4 a change,
# 8 an incompatible change (a symbol gone). A change to a type, such as a
# public class growing a member, only sets 4, as do additions; so the
# summary decides: anything removed or changed fails, additions pass.
if(NOT rc MATCHES "^[0-9]+$")
    message(FATAL_ERROR "abidiff did not run: ${rc}\n${errors}")
endif()
math(EXPR failed "${rc} & 3")
if(failed)
    message(FATAL_ERROR "abidiff failed (${rc}):\n${errors}")
endif()
set(broken FALSE)
math(EXPR incompatible "${rc} & 8")
if(incompatible OR report MATCHES "[1-9][0-9]* Removed" OR report MATCHES "[1-9][0-9]* Changed")
    set(broken TRUE)
endif()
if(broken)
    message(FATAL_ERROR "the library's ABI breaks abi/${baseline_name}:\n${report}\n"
        "If the break is deliberate: raise the major version in project() (it is the "
        "SOVERSION), build, run `cmake --build <build> --target abi-baseline` and commit "
        "abi/${baseline_name}.")
endif()
math(EXPR changed "${rc} & 4")
if(changed)
    message(STATUS "additions against abi/${baseline_name}, which is compatible; "
        "`cmake --build <build> --target abi-baseline` records them:\n${report}")
else()
    message(STATUS "the library's ABI is the one in abi/${baseline_name}")
endif()
