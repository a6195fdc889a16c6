vesk_tests(service LIBS service runtime_core)
