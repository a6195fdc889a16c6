vesk_tests(app/bridge LIBS app service runtime)
