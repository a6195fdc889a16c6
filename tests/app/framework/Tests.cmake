vesk_tests(app/framework LIBS app)
