vesk_tests(app/tutorial LIBS app)
