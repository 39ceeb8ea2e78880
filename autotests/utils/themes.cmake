hx_add_test(tst_themes tst_themes.cpp)
