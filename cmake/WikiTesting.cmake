# Helpers that register tests, fuzzers and benchmarks the same way everywhere.

# wiki_add_qtest(<name> <library> <sources>...): a Qt Test executable linking <library>, the
# lowest layer that holds what it tests, run by CTest on the offscreen platform, so GUI tests use
# the real widgets without a display.
function(wiki_add_qtest name library)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${library} Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
    TIMEOUT 600)
endfunction()

# wiki_add_fuzzer(<name> <library> <sources>...): a libFuzzer target linking <library>,
# registered as a test that runs for WIKI_FUZZ_SECONDS. Only built when WIKI_FUZZ is on (clang).
function(wiki_add_fuzzer name library)
  if(NOT WIKI_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${library})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${WIKI_FUZZ_SECONDS} -rss_limit_mb=4096 -timeout=20)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
    LABELS fuzz TIMEOUT 300)
endfunction()
