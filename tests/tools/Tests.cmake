vesk_tests(tools LIBS runtime_bitmap nlohmann_json::nlohmann_json)
# The test runs the generators themselves.
add_dependencies(test_tools vesk_model_generator vesk_atlas_generator)
target_compile_definitions(test_tools PRIVATE
  VESK_MODEL_GENERATOR="$<TARGET_FILE:vesk_model_generator>"
  VESK_ATLAS_GENERATOR="$<TARGET_FILE:vesk_atlas_generator>")
