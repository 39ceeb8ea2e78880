hx_public_headers(iplineedit.h)
hx_sources(iplineedit.cpp)
