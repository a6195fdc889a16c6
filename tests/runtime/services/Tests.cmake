vesk_tests(runtime/services LIBS runtime_services runtime_host runtime_core)
