vesk_benchmark(bench_app_menu SOURCES ${CMAKE_CURRENT_LIST_DIR}/MenuBench.cpp ${CMAKE_CURRENT_LIST_DIR}/../compositor/AllocationCounter.cpp
  LIBS app)
target_include_directories(bench_app_menu PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../compositor)
target_compile_definitions(bench_app_menu PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
