vesk_benchmark(bench_compositor SOURCES ${CMAKE_CURRENT_LIST_DIR}/CompositorBench.cpp ${CMAKE_CURRENT_LIST_DIR}/AllocationCounter.cpp
  LIBS runtime_text runtime_display runtime_bitmap runtime_core)
