hx_public_headers(framelessmessagebox.h)
hx_sources(framelessmessagebox.cpp framelessmessagebox_p.h
           qmessageboxdetailstext.cpp qmessageboxdetailstext.h
           detailbutton.cpp detailbutton.h)
