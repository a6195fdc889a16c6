vesk_benchmark(bench_app_title SOURCES ${CMAKE_CURRENT_LIST_DIR}/TitleBench.cpp LIBS app)
target_compile_definitions(bench_app_title PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
