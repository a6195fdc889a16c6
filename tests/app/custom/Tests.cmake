vesk_tests(app/custom LIBS app PkgConfig::PNG)
