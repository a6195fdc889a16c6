vesk_tests(main LIBS vesk_main vesk_social_standin PkgConfig::PNG)
