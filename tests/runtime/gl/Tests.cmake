vesk_tests(runtime/gl LIBS runtime_gl runtime_display runtime_bitmap runtime_core)
