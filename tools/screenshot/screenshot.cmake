# The README's screenshot, docs/screenshot.png, drawn by the program itself
# on the memory driver (make_screenshot).  `cmake --build build --target
# screenshot` draws it again into the source tree; the test
# readme_screenshot checks that the committed picture is the one the
# program draws now.

# The keys the picture is taken after, as command codes: the space bar, which
# stops the automatic show and sets the standard state (show 3: the plane
# deformed by a spherical wave, the three systems in motion, a row of
# clocks).
set(KALVOREN_SCREENSHOT_KEYS 32)
set(KALVOREN_SCREENSHOT ${PROJECT_SOURCE_DIR}/docs/screenshot.png)

add_executable(make_screenshot ${CMAKE_CURRENT_LIST_DIR}/make_screenshot.cpp)
target_link_libraries(make_screenshot PRIVATE kalvoren_core)

add_custom_target(screenshot
  COMMAND $<TARGET_FILE:make_screenshot> ${KALVOREN_SCREENSHOT} ${KALVOREN_SCREENSHOT_KEYS}
  DEPENDS make_screenshot
  COMMENT "Drawing docs/screenshot.png from the program's own picture")
