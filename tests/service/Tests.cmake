vesk_tests(service LIBS service runtime_core PkgConfig::WEBKIT PkgConfig::GTK4)
