vesk_benchmark(bench_app_effect SOURCES ${CMAKE_CURRENT_LIST_DIR}/EffectBench.cpp LIBS app)
