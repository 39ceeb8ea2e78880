hx_add_test(tst_iplineedit tst_iplineedit.cpp)
