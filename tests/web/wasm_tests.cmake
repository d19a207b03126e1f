# The tests that run the browser build's WebAssembly under node, with the
# memory driver (tools/build-web.sh --tests builds them): googletest from
# Debian's sources, built here for WebAssembly.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The frames of the table of states, the same hashes as the desktop's, on
# both of the browser's paths of sin and cos; and those paths' values.
add_executable(web_tests ${PROJECT_SOURCE_DIR}/tests/space/frame_hashes_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/web/trig_web_test.cpp)
target_link_libraries(web_tests PRIVATE kalvoren_core gtest_main)
target_link_options(web_tests PRIVATE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1 --pre-js ${PROJECT_SOURCE_DIR}/tests/web/memory_driver.js)
set_target_properties(web_tests PROPERTIES SUFFIX ".js")
