hx_public_headers(framelessdialog.h)
hx_sources(framelessdialog.cpp)
