vesk_benchmark(bench_runtime_gl SOURCES ${CMAKE_CURRENT_LIST_DIR}/RenderBench.cpp
  LIBS runtime_gl runtime_bitmap runtime_core)
target_compile_definitions(bench_runtime_gl PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
