# SPDX-License-Identifier: MIT
# Driven by the exported_symbols test (cmake -P): the shipped library exports
# its public interface and nothing else. Every exported symbol of ours must
# belong to a class the installed headers declare with HXWIDGETS_EXPORT, and
# every such class must be exported (a class that lost its export fails
# here, not first where an application links it).
#   -DHX_LIBRARY=<file> -DHX_NM=<nm> -DHX_CXXFILT=<c++filt> -DHX_HEADERS=<h;...>
cmake_minimum_required(VERSION 3.21)

set(declared)
foreach(h IN LISTS HX_HEADERS)
    file(READ "${h}" text)
    string(REGEX MATCHALL "(class|struct)[ \t]+HXWIDGETS_EXPORT[ \t]+[A-Za-z_][A-Za-z0-9_]*" decls "${text}")
    foreach(d IN LISTS decls)
        string(REGEX REPLACE ".*[ \t]" "" name "${d}")
        list(APPEND declared "${name}")
    endforeach()
endforeach()
list(REMOVE_DUPLICATES declared)
if(NOT declared)
    message(FATAL_ERROR "no class with HXWIDGETS_EXPORT in the public headers")
endif()

execute_process(COMMAND ${HX_NM} -D --defined-only "${HX_LIBRARY}"
    COMMAND ${HX_CXXFILT}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR symbols STREQUAL "")
    message(FATAL_ERROR "could not list the symbols of ${HX_LIBRARY}")
endif()
string(REPLACE ";" "\\;" symbols "${symbols}")
string(REPLACE "\n" ";" symbols "${symbols}")

set(stray)
set(exported)
foreach(line IN LISTS symbols)
    # "<address> <type> <name>"
    string(REGEX MATCH "^[0-9a-fA-F]* *([A-Za-z]) " type "${line}")
    set(type "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
    string(REGEX REPLACE "^((typeinfo name|typeinfo|vtable|VTT|guard variable) for |(non-)?virtual thunk to )" "" name "${name}")
    if(name STREQUAL "" OR name MATCHES "^(_edata|_end|__bss_start|_init|_fini)$")
        continue()
    endif()
    # Template code of the standard library instantiated for our types.
    if(name MATCHES "^([A-Za-z_0-9<>:*& ]+ )?(std|__gnu_cxx)::")
        continue()
    endif()
    # Qt's inline template code instantiated here (Qt 6 registers a list's
    # converters from QMetaType's templates): weak or unique symbols of Qt's
    # own classes, which the library's visibility cannot hide.
    if(type MATCHES "^[uVW]$" AND name MATCHES "^([A-Za-z_0-9<>:*& ]+ )?(Q[A-Za-z]+|QtPrivate)::")
        continue()
    endif()
    string(REGEX REPLACE "^HX::(Widgets::|Utils::)?" "" rest "${name}")
    string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" owner "${rest}")
    if(owner AND owner IN_LIST declared)
        list(APPEND exported "${owner}")
    else()
        list(APPEND stray "${name}")
    endif()
endforeach()

if(stray)
    list(REMOVE_DUPLICATES stray)
    list(JOIN stray "\n  " text)
    message(FATAL_ERROR "exported, but not a class of the public headers:\n  ${text}")
endif()
set(unexported)
foreach(name IN LISTS declared)
    if(NOT name IN_LIST exported)
        list(APPEND unexported "${name}")
    endif()
endforeach()
if(unexported)
    message(FATAL_ERROR "declared HXWIDGETS_EXPORT in a public header, but not exported: ${unexported}")
endif()
list(LENGTH declared n)
message(STATUS "the library exports the ${n} public classes and nothing else")
