vesk_tests(app/title LIBS app service)
