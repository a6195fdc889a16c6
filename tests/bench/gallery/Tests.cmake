vesk_benchmark(bench_app_gallery SOURCES ${CMAKE_CURRENT_LIST_DIR}/GalleryBench.cpp LIBS app runtime)
target_compile_definitions(bench_app_gallery PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
