vesk_tests(app/editor LIBS app service runtime)
