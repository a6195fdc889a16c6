vesk_tests(app/social LIBS app service runtime vesk_social_standin)
