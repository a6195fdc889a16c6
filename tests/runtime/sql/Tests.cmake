vesk_tests(runtime/sql LIBS runtime_sql)
