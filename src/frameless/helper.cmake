hx_public_headers(framelesshelper.h)
hx_sources(framelesshelper.cpp framelesshelper_p.h)
