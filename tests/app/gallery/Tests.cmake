vesk_tests(app/gallery LIBS app service runtime)
