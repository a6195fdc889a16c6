vesk_benchmark(bench_app_custom SOURCES ${CMAKE_CURRENT_LIST_DIR}/CustomBench.cpp LIBS app)
target_compile_definitions(bench_app_custom PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
