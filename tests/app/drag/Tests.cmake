vesk_tests(app/drag LIBS app)
