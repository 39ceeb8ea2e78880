if(TARGET hxwidgets_designer)
    set(CMAKE_AUTOUIC ON)
    hx_add_test(tst_designerplugin tst_designerplugin.cpp widgets.ui)
    target_compile_definitions(tst_designerplugin PRIVATE
        HX_DESIGNER_PLUGIN_PATH="$<TARGET_FILE:hxwidgets_designer>"
        HX_BUILD_INCLUDE_DIR="${PROJECT_BINARY_DIR}/include")
    target_link_libraries(tst_designerplugin PRIVATE Qt5::UiPlugin)
    target_include_directories(tst_designerplugin PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    add_dependencies(tst_designerplugin hxwidgets_designer)
    set(CMAKE_AUTOUIC OFF)
endif()
