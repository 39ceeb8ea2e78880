hx_public_headers(toolbutton.h frameline.h qssloader.h
                  hxpushbutton.h changednoticelineedit.h stylesheetwidget.h)
hx_sources(toolbutton.cpp frameline.cpp qssloader.cpp
           hxpushbutton.cpp changednoticelineedit.cpp stylesheetwidget.cpp)
