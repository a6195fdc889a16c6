vesk_tests(app/collaboration LIBS app service runtime)
