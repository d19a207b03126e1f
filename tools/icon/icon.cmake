# The program's icon, made at build time by the make_icons tool on the
# memory driver: from the program's own picture above 32 pixels, a bold
# wave drawn for the size at 16 to 32 pixels.  Sets KALVOREN_ICON_DIR, where
# kalvoren-SIZE.png are written for the sizes listed in KALVOREN_ICON_SIZES.

set(KALVOREN_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KALVOREN_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
# The keys the picture is taken after: F5 five times, to show 6, the small
# top view of the plane deformed by a spherical wave.
set(KALVOREN_ICON_KEYS F5 F5 F5 F5 F5)

add_executable(make_icons ${CMAKE_CURRENT_LIST_DIR}/make_icons.cpp ${CMAKE_CURRENT_LIST_DIR}/shrink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wave_icon.cpp)
target_include_directories(make_icons PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(make_icons PRIVATE kalvoren_core)

set(KALVOREN_ICON_FILES "")
foreach(size ${KALVOREN_ICON_SIZES})
  list(APPEND KALVOREN_ICON_FILES ${KALVOREN_ICON_DIR}/kalvoren-${size}.png)
endforeach()
add_custom_command(OUTPUT ${KALVOREN_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KALVOREN_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E env GRX20DRV=memory $<TARGET_FILE:make_icons> ${KALVOREN_ICON_DIR} ${KALVOREN_ICON_KEYS}
  DEPENDS make_icons
  COMMENT "Drawing the program's icon")
add_custom_target(kalvoren_icons ALL DEPENDS ${KALVOREN_ICON_FILES})
