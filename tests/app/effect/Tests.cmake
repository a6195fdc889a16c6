vesk_tests(app/effect LIBS app service runtime)
