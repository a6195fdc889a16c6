vesk_tests(app/startup LIBS app service)
