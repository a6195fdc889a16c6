vesk_benchmark(bench_bitmap SOURCES ${CMAKE_CURRENT_LIST_DIR}/BitmapBench.cpp LIBS runtime_bitmap runtime_core)
