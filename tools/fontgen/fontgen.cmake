# The glyph sets of the three built-in fonts, generated at build time from
# Debian's font files by the fontgen tool.  Sets KALVOREN_FONT_DATA_CPP to
# the generated source, which implements src/gfx/font_data.h.

find_package(ZLIB REQUIRED)

get_filename_component(FONTGEN_ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)

# The readers and glyph choices, apart from the command so tests can use them.
add_library(fontgen_lib STATIC
    ${CMAKE_CURRENT_LIST_DIR}/alternates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bitmap_font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/byte_reader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cell_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/glyph_fit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/glyph_set.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gz_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pcf_font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/psf_font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/source_writer.cpp
    ${FONTGEN_ROOT}/src/gfx/cp437.cpp)
target_compile_features(fontgen_lib PUBLIC cxx_std_20)
target_include_directories(fontgen_lib PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${FONTGEN_ROOT}/src/gfx)
target_link_libraries(fontgen_lib PRIVATE ZLIB::ZLIB)

add_executable(fontgen ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(fontgen PRIVATE fontgen_lib)

# Finds a font file, stopping the configuration with the package to install.
function(fontgen_find_font variable file directory package)
    find_file(${variable} ${file} PATHS ${directory} NO_DEFAULT_PATH)
    if(NOT ${variable})
        message(FATAL_ERROR "${file} not found in ${directory}: install the Debian package ${package}")
    endif()
endfunction()

# The VGA designs: Uni2 has the Latin letters, FullGreek the symbols and
# double box lines that Uni2 only approximates with other glyphs.
fontgen_find_font(KALVOREN_FONT_UNI2_8X16 Uni2-VGA16.psf.gz /usr/share/consolefonts console-setup-linux)
fontgen_find_font(KALVOREN_FONT_GREEK_8X16 FullGreek-VGA16.psf.gz /usr/share/consolefonts console-setup-linux)
fontgen_find_font(KALVOREN_FONT_UNI2_8X8 Uni2-VGA8.psf.gz /usr/share/consolefonts console-setup-linux)
fontgen_find_font(KALVOREN_FONT_GREEK_8X8 FullGreek-VGA8.psf.gz /usr/share/consolefonts console-setup-linux)
fontgen_find_font(KALVOREN_FONT_5X8 5x8.pcf.gz /usr/share/fonts/X11/misc xfonts-base)

set(KALVOREN_FONT_DATA_CPP ${CMAKE_BINARY_DIR}/generated/font_data.cpp)
add_custom_command(
    OUTPUT ${KALVOREN_FONT_DATA_CPP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND fontgen ${KALVOREN_FONT_DATA_CPP}
            "${KALVOREN_FONT_UNI2_8X16}:${KALVOREN_FONT_GREEK_8X16}"
            "${KALVOREN_FONT_UNI2_8X8}:${KALVOREN_FONT_GREEK_8X8}"
            "${KALVOREN_FONT_5X8}"
    DEPENDS fontgen
            ${KALVOREN_FONT_UNI2_8X16} ${KALVOREN_FONT_GREEK_8X16}
            ${KALVOREN_FONT_UNI2_8X8} ${KALVOREN_FONT_GREEK_8X8}
            ${KALVOREN_FONT_5X8}
    COMMENT "Generating the glyph sets from Debian's fonts"
    VERBATIM)
