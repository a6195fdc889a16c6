vesk_benchmark(bench_app_effect SOURCES ${CMAKE_CURRENT_LIST_DIR}/EffectBench.cpp ${CMAKE_CURRENT_LIST_DIR}/ShakeBench.cpp
               LIBS app service runtime)
target_compile_definitions(bench_app_effect PRIVATE VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
