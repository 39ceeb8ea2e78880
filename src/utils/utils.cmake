hx_public_headers(appmainwindow.h)
hx_sources(appmainwindow.cpp)
