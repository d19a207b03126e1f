# The layers, lowest first, and the layer of every header under src/: gfx
# (the only code that includes SDL), state, model (draws nothing), views
# (read only), commands, app.  Each layer's library is compiled with one
# include folder, layers/<layer> in the build tree, that holds symbolic
# links to its own and the lower layers' headers only, so that an upward
# #include does not compile.  The links are made again at every configure;
# a header under src/ that is not in the table stops the configure.

set(KALVOREN_LAYERS gfx state model views commands app)

set(KALVOREN_HEADERS_gfx
  gfx/browser_keys.h gfx/clip_encoder.h gfx/cp437.h gfx/driver.h gfx/event_queue.h gfx/font_data.h gfx/frame_handover.h
  gfx/gfx.h gfx/gfx_memory.h gfx/keys.h gfx/layer.h gfx/pictures.h gfx/window_failure.h gfx/window_scale.h)
set(KALVOREN_HEADERS_state
  state/capture_state.h state/clock_state.h state/counts.h state/demo_state.h state/drawing_state.h state/loop_state.h
  state/help_state.h state/key_code.h state/lesson_state.h state/math_constants.h state/number_text.h state/panel_state.h
  state/physics_state.h state/pixel_math.h state/screen_modes.h state/shows.h state/space_state.h state/sim_state.h
  state/state.h state/button_table.h state/translation.h state/catalogues.h state/avx2_clones.h)
set(KALVOREN_HEADERS_model
  physics/physics.h physics/vector_trig.h physics/vector_trig_avx.h physics/vector_trig_avx512.h space/space.h space/medium.h panel/clocks.h panel/drawing.h panel/panel_layout.h)
set(KALVOREN_HEADERS_views
  physics/views.h space/views.h panel/panel.h panel/panel_internal.h panel/clock_views.h
  panel/drawing_views.h panel/help.h panel/captions.h)
set(KALVOREN_HEADERS_commands
  physics/commands.h space/commands.h panel/clock_commands.h panel/drawing_commands.h
  panel/help_commands.h panel/button_commands.h)
set(KALVOREN_HEADERS_app
  app/app.h app/automatic_show.h app/command_line.h app/demo_script.h app/drawing_tool.h app/lesson_file.h
  app/lessons.h app/picture_files.h)

# Headers kept out of one layer's folder although they belong to a layer
# below it (KALVOREN_HIDDEN_FROM_<layer>).  The views read the state through
# viewedState(), a const reference: the one writable instance is not theirs.
set(KALVOREN_HIDDEN_FROM_views state/state.h)

file(GLOB_RECURSE kalvoren_found_headers RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.h)
set(kalvoren_listed_headers "")
foreach(layer ${KALVOREN_LAYERS})
  foreach(header ${KALVOREN_HEADERS_${layer}})
    if(header IN_LIST kalvoren_listed_headers)
      message(FATAL_ERROR "src/${header} is given two layers in cmake/layers.cmake")
    endif()
    if(NOT header IN_LIST kalvoren_found_headers)
      message(FATAL_ERROR "src/${header} is in cmake/layers.cmake but not in the tree")
    endif()
    list(APPEND kalvoren_listed_headers ${header})
  endforeach()
  foreach(header ${KALVOREN_HIDDEN_FROM_${layer}})
    if(NOT header IN_LIST kalvoren_found_headers)
      message(FATAL_ERROR "src/${header}, hidden from ${layer}, is not in the tree")
    endif()
  endforeach()
endforeach()
foreach(header ${kalvoren_found_headers})
  if(NOT header IN_LIST kalvoren_listed_headers)
    message(FATAL_ERROR "src/${header} has no layer: add it to a KALVOREN_HEADERS_<layer> list in cmake/layers.cmake")
  endif()
endforeach()

# KALVOREN_LAYER_INCLUDE_<layer>: the folder a layer's library includes from.
set(kalvoren_visible_headers "")
foreach(layer ${KALVOREN_LAYERS})
  list(APPEND kalvoren_visible_headers ${KALVOREN_HEADERS_${layer}})
  set(KALVOREN_LAYER_INCLUDE_${layer} ${CMAKE_BINARY_DIR}/layers/${layer})
  file(REMOVE_RECURSE ${KALVOREN_LAYER_INCLUDE_${layer}})
  foreach(header ${kalvoren_visible_headers})
    if(NOT header IN_LIST KALVOREN_HIDDEN_FROM_${layer})
      get_filename_component(folder ${KALVOREN_LAYER_INCLUDE_${layer}}/${header} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${header} ${KALVOREN_LAYER_INCLUDE_${layer}}/${header} SYMBOLIC)
    endif()
  endforeach()
endforeach()
