# Checks on the test suite as a whole, included from the tests' block of
# CMakeLists.txt after every other test is registered.

# Every test has a name that says what it runs and is the same on every
# build, so `ctest -R NAME` runs one case.
add_test(NAME suite.test_names
         COMMAND bash ${CMAKE_SOURCE_DIR}/tools/test_names.sh check ${CMAKE_BINARY_DIR})
