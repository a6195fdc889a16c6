vesk_tests(runtime/core LIBS runtime_core)
