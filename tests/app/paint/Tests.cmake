vesk_tests(app/paint LIBS app service runtime)
