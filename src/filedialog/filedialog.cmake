hx_public_headers(limitedfiledialog.h)
hx_sources(limitedfiledialog.cpp)
