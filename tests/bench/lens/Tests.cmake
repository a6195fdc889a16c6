vesk_benchmark(bench_app_lens SOURCES ${CMAKE_CURRENT_LIST_DIR}/LensBench.cpp ${CMAKE_CURRENT_LIST_DIR}/LensStampBench.cpp LIBS app)
target_compile_definitions(bench_app_lens PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
