vesk_tests(main LIBS vesk_main vesk_social_standin PkgConfig::PNG)
# The window tests run the executable itself.
if(TARGET test_main_gui)
  add_dependencies(test_main_gui vesk)
endif()
