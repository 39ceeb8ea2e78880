hx_public_headers(titlebar.h)
hx_sources(titlebar.cpp)
