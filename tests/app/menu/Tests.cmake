vesk_tests(app/menu LIBS app service runtime)
