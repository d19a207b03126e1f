// A context written as an indexed-colour PNG through libpng.
#include <png.h>

#include <csetjmp>
#include <vector>

#include "layer.h"
#include "pictures.h"

namespace gfx {
namespace {

// libpng's errors jump back to writePng, which says false; the reason is
// in errno, and libpng's own messages are not the program's.
void jumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

}  // namespace

bool writePng(const Context* ctx, std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_color> palette(detail::kPaletteSize);
    for (int i = 0; i < detail::kPaletteSize; ++i) {
        const Rgb& c = detail::layer.palette.entries[i];
        palette[i] = png_color{c.r, c.g, c.b};
    }
    std::vector<png_bytep> rows(ctx->height);
    for (int y = 0; y < ctx->height; ++y)
        rows[y] = const_cast<png_bytep>(&ctx->pixels[static_cast<size_t>(y) * ctx->width]);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, ctx->width, ctx->height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), detail::kPaletteSize);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file) == 0 && !std::ferror(file);
}

namespace memory {

bool writePng(const Context* ctx, const char* path) {
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return false;
    const bool written = gfx::writePng(ctx, out);
    return std::fclose(out) == 0 && written;
}

}  // namespace memory

// The file stays in the user's pictures folder.
void handOverPicture(const char*) {}

}  // namespace gfx
