vesk_benchmark(bench_app_paint SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaintBench.cpp LIBS app)
target_compile_definitions(bench_app_paint PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
