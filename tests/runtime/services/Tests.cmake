vesk_tests(runtime/services LIBS runtime_services runtime_core)
