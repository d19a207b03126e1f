# The browser build, with emscripten: the graphics layer on the web driver
# (chosen in the top CMakeLists.txt), no SDL, no threads.  The glyph sets
# come from the font generator built for this machine, since the generator
# built here would be WebAssembly: pass its output as KALVOREN_FONT_DATA_CPP
# (tools/build-web.sh does).
#
# The whole program with WebAssembly's 128-bit vectors (the field's sin
# and cos two at a time), conversions of doubles to integers that saturate
# rather than test the range first, and memory copied and filled by single
# instructions: every browser that has the vectors has the other two.
# Optimized across files at the link (-flto): a tenth off a frame.
add_compile_options(-msimd128 -mnontrapping-fptoint -mbulk-memory -flto)
add_link_options(-flto -mbulk-memory)

if(NOT KALVOREN_FONT_DATA_CPP OR NOT EXISTS "${KALVOREN_FONT_DATA_CPP}")
  message(FATAL_ERROR "KALVOREN_FONT_DATA_CPP must name the generated font_data.cpp (see tools/build-web.sh)")
endif()

# The program as kalvoren.js and kalvoren.wasm beside our own page, which
# holds the program's help text in every catalogue's language
# (web/help_page.cmake), and the page's language switch (web/language.js).  The
# main loop keeps its shape: the layer's sleeps and presents suspend it
# (Asyncify) so that the page can repaint and take the input.  Emscripten
# writes no page itself (its HTML minifier is not in Debian's package).
# The page's GIF encoder, from the npm package that web/package-lock.json
# names (tools/install-deps.sh web installs it).
set(KALVOREN_GIF_ENCODER_JS ${PROJECT_SOURCE_DIR}/web/node_modules/gifenc/dist/gifenc.esm.js)
if(NOT EXISTS "${KALVOREN_GIF_ENCODER_JS}")
  message(FATAL_ERROR "${KALVOREN_GIF_ENCODER_JS} is missing: run sh tools/install-deps.sh web")
endif()

# Asyncify instruments every function that may suspend, and a function
# that makes indirect calls may: the frame's drawing (the profiles' table,
# the views' line drawers) would be instrumented inside runPass, into which
# the optimizer inlines a function called from one place only.  Exported,
# drawFrame stays a function of its own (C++'s name for `void
# drawFrame()`), and, since nothing it calls suspends, is left out of the
# instrumentation: 0.36 -> 0.33 ms a frame at delay 0.
function(kalvoren_web_page target)
  target_link_options(${target} PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sEXPORTED_FUNCTIONS=_main,__Z9drawFramev "-sASYNCIFY_REMOVE=drawFrame()"
    -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=web)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/index.html
      -DHELP_SOURCE=${PROJECT_SOURCE_DIR}/src/panel/help_text.cpp
      "-DPO_FILES=${KALVOREN_PO_FILES}" -DMSGCAT=${KALVOREN_MSGCAT}
      -DOUTPUT=$<TARGET_FILE_DIR:${target}>/index.html -P ${PROJECT_SOURCE_DIR}/web/help_page.cmake
    # The page's buttons that save the screen as a PNG and record a clip,
    # and the clip's encoder.
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/pictures.js $<TARGET_FILE_DIR:${target}>/pictures.js
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/language.js $<TARGET_FILE_DIR:${target}>/language.js
    COMMAND ${CMAKE_COMMAND} -E copy ${KALVOREN_GIF_ENCODER_JS} $<TARGET_FILE_DIR:${target}>/gifenc.esm.js
    VERBATIM)
endfunction()

# The field's sin and cos from Highway's headers (Debian's libhwy-dev,
# used without its library).  Only its own folder is given to the
# compiler: the machine's /usr/include holds the C library of this
# machine, not of WebAssembly.
function(kalvoren_web_trig target)
  find_path(HWY_INCLUDE_DIR hwy/highway.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(folder ${CMAKE_BINARY_DIR}/highway)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${HWY_INCLUDE_DIR}/hwy ${folder}/hwy SYMBOLIC)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/physics/vector_trig_web.cpp)
  target_include_directories(${target} SYSTEM PRIVATE ${folder})
endfunction()
