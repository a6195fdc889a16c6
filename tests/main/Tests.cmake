vesk_tests(main LIBS vesk_main PkgConfig::PNG)
