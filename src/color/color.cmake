# Colour dialog and its internal cell grids, pickers and value panel.
hx_sources(
    wellarray.cpp wellarray.h
    colorwellarray.cpp colorwellarray.h
    colorpicker.cpp colorpicker.h
    colspinbox.cpp colspinbox.h
    colorshowlabel.cpp colorshowlabel.h
    colorshower.cpp colorshower.h
)
hx_sources(colorluminancepicker.cpp colorluminancepicker.h)
hx_public_headers(colordialog.h)
hx_sources(colordialog.cpp)
