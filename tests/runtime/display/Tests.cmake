vesk_tests(runtime/display LIBS runtime_display runtime_bitmap runtime_core)
