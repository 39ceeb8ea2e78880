# Resources the library carries: its translations and its two themes.
#  - translations/*.ts are compiled to .qm at build time, embedded under
#    :/hxwidgets/translations/ and installed to share/hxwidgets/translations/.
#    The .ts files are refreshed by hand with translations/update.sh (lupdate
#    over src/); the build never runs lupdate.
#  - styles/hxwidgets-{dark,light}.qss are embedded as
#    :/hxwidgets/themes/{dark,light}.qss and installed to share/hxwidgets/themes/;
#    the images they use (styles/images/*.png) under :/hxwidgets/themes/images/.
find_package(Qt5 REQUIRED COMPONENTS LinguistTools)

hx_public_headers(translationloader.h)
hx_sources(translationloader.cpp)

file(GLOB HX_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
set_source_files_properties(${HX_TS_FILES} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
qt5_add_translation(HX_QM_FILES ${HX_TS_FILES} OPTIONS -silent)

set(HX_THEME_FILES
    ${PROJECT_SOURCE_DIR}/styles/hxwidgets-dark.qss
    ${PROJECT_SOURCE_DIR}/styles/hxwidgets-light.qss)
# Images the themes name as url(:/hxwidgets/themes/images/...).
file(GLOB HX_THEME_IMAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/styles/images/*.png)

set(qrc "<RCC>\n  <qresource prefix=\"/hxwidgets/translations\">\n")
foreach(qm IN LISTS HX_QM_FILES)
    get_filename_component(name "${qm}" NAME)
    string(APPEND qrc "    <file alias=\"${name}\">${qm}</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n  <qresource prefix=\"/hxwidgets/themes\">\n")
foreach(sheet IN LISTS HX_THEME_FILES)
    get_filename_component(name "${sheet}" NAME)
    string(REGEX REPLACE "^hxwidgets-" "" alias "${name}")
    string(APPEND qrc "    <file alias=\"${alias}\">${sheet}</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n  <qresource prefix=\"/hxwidgets/themes/images\">\n")
foreach(image IN LISTS HX_THEME_IMAGES)
    get_filename_component(name "${image}" NAME)
    string(APPEND qrc "    <file alias=\"${name}\">${image}</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")
# Written at configure time, so that qt5_add_resources() sees the files it
# depends on; rewritten only on a change, so that rcc does not run needlessly.
set(qrc_file ${CMAKE_CURRENT_BINARY_DIR}/hxwidgets_resources.qrc)
set(old_qrc "")
if(EXISTS ${qrc_file})
    file(READ ${qrc_file} old_qrc)
endif()
if(NOT old_qrc STREQUAL qrc)
    file(WRITE ${qrc_file} "${qrc}")
endif()
qt5_add_resources(HX_RESOURCE_SOURCES ${qrc_file})
target_sources(hxwidgets PRIVATE ${HX_RESOURCE_SOURCES})

install(FILES ${HX_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/hxwidgets/translations COMPONENT runtime)
install(FILES ${HX_THEME_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/hxwidgets/themes COMPONENT runtime)
