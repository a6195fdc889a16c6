vesk_tests(runtime/host LIBS runtime_host runtime_core PkgConfig::PNG)
