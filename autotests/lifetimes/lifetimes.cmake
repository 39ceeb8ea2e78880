# A thousand rounds of each window under the sanitizers, where leaks are
# checked; fewer in the plain build, which only looks for growth. The two
# slowest rounds run as tests of their own, so that CTest runs them side by
# side with the rest.
if(HXWIDGETS_SANITIZE)
    set(hx_lifetime_rounds 1000)
else()
    set(hx_lifetime_rounds 200)
endif()
foreach(part IN ITEMS windows colordialog filedialog)
    if(part STREQUAL "windows")
        set(name tst_lifetimes)
    else()
        set(name tst_lifetimes_${part})
    endif()
    hx_add_test(${name} tst_lifetimes.cpp)
    target_compile_definitions(${name} PRIVATE HX_LIFETIME_ROUNDS=${hx_lifetime_rounds}
                               HX_LIFETIME_PART_${part})
endforeach()
