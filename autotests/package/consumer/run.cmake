# SPDX-License-Identifier: MIT
# Driven by the package_consumer test (cmake -P): installs this build into a
# scratch prefix and builds and runs the consumer project against it through
# the CMake package and the pkg-config module of this build's Qt major.
include(${CMAKE_CURRENT_LIST_DIR}/consumer.cmake)
set(prefix ${HX_WORK_DIR}/prefix)
file(REMOVE_RECURSE ${HX_WORK_DIR})

hx_run(${CMAKE_COMMAND} --install ${HX_BUILD_DIR} --prefix ${prefix})
hx_cmake_consumer(${HX_CONSUMER_SOURCE} ${HX_WORK_DIR}/build ${prefix} ${HX_PACKAGE} ${HX_LIBRARY}
    ${HX_QT_MAJOR} ${HX_CMAKE_GENERATOR} "${HX_CONSUMER_CXX_FLAGS}")
hx_pkgconfig_consumer(${HX_CONSUMER_SOURCE} ${prefix} ${HX_PKGCONFIG} ${HX_LIBRARY} ${HX_QT_MAJOR} "")
message(STATUS "consumer built and ran against the installed package")
