vesk_tests(app/commands LIBS app)
