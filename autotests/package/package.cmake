# Installs the library into a scratch prefix, then configures, builds and runs
# a small consumer project against the installed CMake package and pkg-config file.
add_test(NAME package_consumer
    COMMAND ${CMAKE_COMMAND}
        -DHX_BUILD_DIR=${PROJECT_BINARY_DIR}
        -DHX_WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/package_consumer
        -DHX_CONSUMER_SOURCE=${CMAKE_CURRENT_LIST_DIR}/consumer
        -DHX_CMAKE_GENERATOR=${CMAKE_GENERATOR}
        -DHX_CONSUMER_CXX_FLAGS=$<$<BOOL:${HXWIDGETS_SANITIZE}>:-fsanitize=address,undefined>
        -P ${CMAKE_CURRENT_LIST_DIR}/consumer/run.cmake)
set_tests_properties(package_consumer PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${HXWIDGETS_SANITIZER_ENV}" TIMEOUT 600)
