vesk_tests(runtime/gl LIBS runtime_gl runtime_bitmap runtime_core)
