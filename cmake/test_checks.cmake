# Checks that span tests or builds: the names of all tests, and a play that
# must end the same way every time. Included from the tests' block of
# CMakeLists.txt after every other test is registered.

# Every test has a name that says what it runs and is the same on every
# build, so `ctest -R NAME` runs one case.
add_test(NAME suite.test_names
         COMMAND bash ${CMAKE_SOURCE_DIR}/tools/test_names.sh check ${CMAKE_BINARY_DIR})

# The same play on two fresh records ends on the same scene; the hash of its
# last dump stays in test-data/repeatable_play/final_dump.sha256, and CI
# compares it between the Release and the sanitizer build.
add_driver_runs(repeatable_play flow/repeatable_play.sh)
