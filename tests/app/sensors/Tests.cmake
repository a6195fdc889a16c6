vesk_tests(app/sensors LIBS app)
