hx_add_fuzz_target(pathfits fuzz_pathfits.cpp)
