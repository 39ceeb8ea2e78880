hx_public_headers(toolbutton.h frameline.h qssloader.h)
hx_sources(toolbutton.cpp frameline.cpp qssloader.cpp)
