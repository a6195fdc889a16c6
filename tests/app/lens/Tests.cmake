vesk_tests(app/lens LIBS app service runtime)
