vesk_tests(app/utils LIBS app)
