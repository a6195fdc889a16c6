vesk_tests(app/pattern LIBS app service runtime)
