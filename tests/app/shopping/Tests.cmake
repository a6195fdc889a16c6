vesk_tests(app/shopping LIBS app service runtime)
