vesk_tests(runtime/bitmap LIBS runtime_bitmap runtime_core PkgConfig::PNG PkgConfig::JPEG)
