# The library's translations: translations/*.ts are compiled to .qm at build
# time, embedded as resources under :/hxwidgets/translations/ and installed to
# share/hxwidgets/translations/. The .ts files are refreshed by hand with
# translations/update.sh (lupdate over src/); the build never runs lupdate.
find_package(Qt5 REQUIRED COMPONENTS LinguistTools)

hx_public_headers(translationloader.h)
hx_sources(translationloader.cpp)

file(GLOB HX_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
set(HX_QM_DIR ${CMAKE_CURRENT_BINARY_DIR}/translations)
set_source_files_properties(${HX_TS_FILES} PROPERTIES OUTPUT_LOCATION ${HX_QM_DIR})
qt5_add_translation(HX_QM_FILES ${HX_TS_FILES} OPTIONS -silent)

set(HX_TR_QRC "<RCC>\n  <qresource prefix=\"/hxwidgets/translations\">\n")
foreach(qm IN LISTS HX_QM_FILES)
    get_filename_component(name "${qm}" NAME)
    string(APPEND HX_TR_QRC "    <file alias=\"${name}\">${qm}</file>\n")
endforeach()
string(APPEND HX_TR_QRC "  </qresource>\n</RCC>\n")
set(HX_TR_QRC_FILE ${CMAKE_CURRENT_BINARY_DIR}/hxwidgets_translations.qrc)
if(EXISTS ${HX_TR_QRC_FILE})
    file(READ ${HX_TR_QRC_FILE} old_qrc)
else()
    set(old_qrc "")
endif()
if(NOT old_qrc STREQUAL HX_TR_QRC)
    file(WRITE ${HX_TR_QRC_FILE} "${HX_TR_QRC}")
endif()
qt5_add_resources(HX_TR_RCC_SOURCES ${HX_TR_QRC_FILE})
target_sources(hxwidgets PRIVATE ${HX_TR_RCC_SOURCES})

install(FILES ${HX_QM_FILES}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/hxwidgets/translations COMPONENT runtime)
