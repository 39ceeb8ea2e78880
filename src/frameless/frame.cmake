hx_public_headers(titlebar.h framelesswindow.h)
hx_sources(titlebar.cpp framelesswindow.cpp)
