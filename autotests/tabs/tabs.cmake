hx_add_test(tst_tabbarrd tst_tabbarrd.cpp)
hx_add_test(tst_hxtabbar tst_hxtabbar.cpp)
hx_add_test(tst_hxtabwidget tst_hxtabwidget.cpp)
