vesk_tests(app/shell LIBS app)
