vesk_benchmark(bench_app_pattern SOURCES ${CMAKE_CURRENT_LIST_DIR}/PatternBench.cpp LIBS app)
target_compile_definitions(bench_app_pattern PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
