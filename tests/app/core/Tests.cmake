vesk_tests(app/core LIBS app)
