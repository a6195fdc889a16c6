vesk_benchmark(bench_app_social SOURCES ${CMAKE_CURRENT_LIST_DIR}/SocialBench.cpp LIBS app runtime)
