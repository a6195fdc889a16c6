vesk_benchmark(bench_app_photo SOURCES ${CMAKE_CURRENT_LIST_DIR}/PhotoBench.cpp LIBS app jpeg)
target_compile_definitions(bench_app_photo PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
