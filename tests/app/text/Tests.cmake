vesk_tests(app/text LIBS app service runtime jpeg)
