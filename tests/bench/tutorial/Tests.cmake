vesk_benchmark(bench_app_tutorial SOURCES ${CMAKE_CURRENT_LIST_DIR}/TutorialBench.cpp LIBS app)
target_compile_definitions(bench_app_tutorial PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
