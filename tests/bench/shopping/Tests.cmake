vesk_benchmark(bench_app_shopping SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShoppingBench.cpp LIBS app service)
target_compile_definitions(bench_app_shopping PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
