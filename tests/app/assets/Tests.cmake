vesk_tests(app/assets LIBS app)
