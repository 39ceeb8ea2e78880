hx_public_headers(tabbarrd.h hxtabbar.h hxtabwidget.h)
hx_sources(tabbarrd.cpp hxtabbar.cpp hxtabwidget.cpp)
