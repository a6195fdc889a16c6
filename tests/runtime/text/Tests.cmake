vesk_tests(runtime/text LIBS runtime_text runtime_display runtime_bitmap runtime_core)
