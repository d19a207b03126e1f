// F12's PNG and Shift+F12's GIF, read back through libpng and giflib: the
// screen's pixels and palette, the frames drawn with their count, delays
// and rectangles, the names that never collide, and failed writes that
// leave nothing behind.
#include <gif_lib.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/automatic_show.h"
#include "app/picture_files.h"
#include "app_fixture.h"

namespace fs = std::filesystem;

namespace {

// Holding the calendar clock at one fixed second makes the file names predictable: a test can
// build the expected name with pictureName(), and only the number tells apart pictures saved in
// that second.
constexpr std::time_t kSomeSecond = 1798800000;   // the calendar clock of every test

struct Picture {
    int width = 0, height = 0;
    std::vector<gfx::Rgb> palette;
    std::vector<uint8_t> pixels;
};

// A file that cannot be opened, or that is not an 8-bit palette image, gives a Picture of size 0 x
// 0. The callers compare the width with the screen's, so either case shows up there as a failure.
Picture readPng(const std::string& path) {
    Picture picture;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return picture;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, in);
    // The identity transform leaves the rows as they are stored, one palette index per byte at
    // this depth, so they compare directly with what gfx::pixel() returns.
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8) {
        picture.width = static_cast<int>(png_get_image_width(png, info));
        picture.height = static_cast<int>(png_get_image_height(png, info));
        png_colorp colours = nullptr;
        int count = 0;
        png_get_PLTE(png, info, &colours, &count);
        for (int i = 0; i < count; ++i) picture.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
        png_bytepp rows = png_get_rows(png, info);
        // The rows belong to the libpng structures, so they have to be copied before
        // png_destroy_read_struct() frees them.
        for (int y = 0; y < picture.height; ++y) picture.pixels.insert(picture.pixels.end(), rows[y], rows[y] + picture.width);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    return picture;
}

// Reads the top rows of the screen, left to right and row after row, the same layout as
// Picture::pixels and the canvases of a Clip, so that whole images compare with ==. The screen
// stays the current context afterwards.
std::vector<uint8_t> screenRows(int height) {
    gfx::setContext(gfx::screen());
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < sim.screenWidth; ++x) pixels.push_back(static_cast<uint8_t>(gfx::pixel(x, y)));
    return pixels;
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted; lists compared with these
    // must be sorted too.
    std::sort(names.begin(), names.end());
    return names;
}

class Pictures : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // mkdtemp() writes the folder's final name over the X's, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/kalvoren-pictures-XXXXXX";
        folder_ = mkdtemp(pattern);
        setenv("XDG_PICTURES_DIR", folder_.c_str(), 1);
        holdCalendarClock(kSomeSecond);
        holdElapsedClock(1000000);
    }
    void TearDown() override {
        // Capturing is finished first, while the picture folder and the state set up by AppTest
        // are still there.
        finishCapture();
        unsetenv("XDG_PICTURES_DIR");
        fs::remove_all(folder_);
        AppTest::TearDown();
    }
    std::string named(int number, const char* extension) const {
        return (folder_ / pictureName(kSomeSecond, number, extension)).string();
    }
    fs::path folder_;
};

// The animation area: the background, and a square of side 20 at x.
void drawSquareAt(int x) {
    // The clip box doubles as the shape to fill: clearing it paints just that rectangle. Its
    // corners are inclusive, so x to x + 19 and rows 30 to 49 make a square of 20 by 20. A
    // negative x leaves the background alone, and the box is reset so that later drawing is not
    // cut off.
    gfx::setContext(gfx::screen());
    gfx::setClipBox(0, 0, sim.screenWidth - 1, sim.animHeight - 1);
    gfx::clearClipBox(sim.colours.darkBlue);
    if (x >= 0) {
        gfx::setClipBox(x, 30, x + 19, 49);
        gfx::clearClipBox(sim.colours.yellow);
    }
    gfx::resetClipBox();
}

}  // namespace

TEST_F(Pictures, PngHoldsTheScreenAndItsPalette) {
    for (int mode : {kScreenF1, kScreenF4}) {
        ASSERT_TRUE(typeKeys({key::screenKey(mode)}));
        // The pixels are read before the picture is saved, because the message that savePicture()
        // brings up can change the screen.
        const std::vector<uint8_t> drawn = screenRows(sim.screenHeight);
        savePicture();
        const Picture png = readPng(named(1, "png"));
        ASSERT_EQ(png.width, sim.screenWidth);
        ASSERT_EQ(png.height, sim.screenHeight);
        // This has to be an ASSERT: the loop below indexes 256 entries of the palette that was
        // read.
        ASSERT_EQ(png.palette.size(), 256u);
        for (int i = 0; i < 256; ++i) {
            const gfx::Rgb c = gfx::paletteEntry(i);
            EXPECT_TRUE(png.palette[i].r == c.r && png.palette[i].g == c.g && png.palette[i].b == c.b) << i;
        }
        EXPECT_TRUE(png.pixels == drawn) << "mode " << mode;
        EXPECT_NE(sim.captureMessage.find(named(1, "png")), std::string::npos) << sim.captureMessage;
        // Removing the file frees the name with number 1, which the next mode expects again.
        fs::remove(named(1, "png"));
    }
}

TEST_F(Pictures, NamesNeverCollideAndNothingIsOverwritten) {
    EXPECT_EQ(pictureName(kSomeSecond, 1, "png").size(), std::string("kalvoren-YYYYMMDD-HHMMSS.png").size());
    { std::ofstream(named(2, "png")) << "kept"; }   // a name taken already
    // The clock stands still, so all three saves want the same name. With number 2 taken
    // beforehand they must get 1, 3 and 4, and the folder ends up with four files.
    for (int i = 0; i < 3; ++i) savePicture();
    std::vector<std::string> expected = {
        pictureName(kSomeSecond, 1, "png"), pictureName(kSomeSecond, 2, "png"),
        pictureName(kSomeSecond, 3, "png"), pictureName(kSomeSecond, 4, "png")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(folder_), expected);
    std::ifstream taken(named(2, "png"));
    std::string content;
    taken >> content;
    EXPECT_EQ(content, "kept");
    EXPECT_EQ(readPng(named(4, "png")).width, sim.screenWidth);
}

// A folder that cannot be written in (root may write anywhere: a path under
// a regular file fails for root too) and a file size limit in the place of
// a full disk: nothing left, and the reason said.
TEST_F(Pictures, FailedWritesLeaveNothingAndSayWhy) {
    { std::ofstream(folder_ / "file") << "x"; }
    // Each case makes writing fail in another way and names the errno whose text the message must
    // contain. Only the last one writes into the test's own folder, where a half-written file
    // would show up in the listing.
    const struct {
        const char* what;
        std::string folder;
        rlim_t sizeLimit;
        int error;
    } cases[] = {
        {"under a regular file", (folder_ / "file" / "sub").string(), RLIM_INFINITY, ENOTDIR},
        {"no such folder", (folder_ / "missing").string(), RLIM_INFINITY, ENOENT},
        {"disk full", folder_.string(), 1000, EFBIG},
    };
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
    // write fail with EFBIG, which the program can then report.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& c : cases) {
        setenv("XDG_PICTURES_DIR", c.folder.c_str(), 1);
        rlimit limit{}, kept{};
        getrlimit(RLIMIT_FSIZE, &kept);
        limit = kept;
        // Only the soft limit is lowered. The hard one stays as it was, so the process may raise
        // the soft limit again without privileges.
        limit.rlim_cur = c.sizeLimit;
        for (auto save : {savePicture, toggleClip}) {
            setrlimit(RLIMIT_FSIZE, &limit);
            save();
            // A clip that could not be started leaves sim.clip null and its message is checked at
            // once. One that did start needs frames and an end before the failed write has to be
            // reported.
            if (sim.clip != nullptr) {   // two frames, then the clip's end
                drawSquareAt(10);
                watchCapture();
                drawSquareAt(100);
                holdElapsedClock(1100000);
                watchCapture();
                toggleClip();
            }
            // The old limit returns before the expectations, so that a test log written to a file
            // is not cut by it.
            setrlimit(RLIMIT_FSIZE, &kept);
            EXPECT_EQ(sim.clip, nullptr);
            EXPECT_EQ(filesIn(folder_), std::vector<std::string>{"file"}) << c.what;
            EXPECT_NE(sim.captureMessage.find(std::strerror(c.error)), std::string::npos) << c.what << ": " << sim.captureMessage;
            EXPECT_NE(sim.captureMessage.find("non enregistrée"), std::string::npos) << c.what;
        }
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

namespace {

struct Clip {
    int width = 0, height = 0;
    std::vector<std::vector<uint8_t>> canvases;   // the picture after each frame
    std::vector<int> delaysCs;
    std::vector<GifImageDesc> rectangles;
    bool coloursArePalette = false;
};

// Plays the file as a viewer would, laying each frame over the picture left by those before it. A
// file that cannot be opened or decoded gives a Clip without canvases, which the callers' checks
// on the number of frames catch.
Clip readGif(const std::string& path) {
    Clip clip;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK) return clip;
    clip.width = gif->SWidth;
    clip.height = gif->SHeight;
    clip.coloursArePalette = gif->SColorMap != nullptr && gif->SColorMap->ColorCount == 256;
    // The flag is also the loop's condition, so the first colour that differs ends the comparison
    // and stays recorded as false.
    for (int i = 0; clip.coloursArePalette && i < 256; ++i) {
        const gfx::Rgb c = gfx::paletteEntry(i);
        const GifColorType& g = gif->SColorMap->Colors[i];
        clip.coloursArePalette = g.Red == c.r && g.Green == c.g && g.Blue == c.b;
    }
    std::vector<uint8_t> canvas(static_cast<size_t>(clip.width) * clip.height, 0);
    for (int f = 0; f < gif->ImageCount; ++f) {
        const SavedImage& image = gif->SavedImages[f];
        GraphicsControlBlock control;
        DGifSavedExtensionToGCB(gif, f, &control);
        const GifImageDesc& r = image.ImageDesc;
        for (int y = 0; y < r.Height; ++y)
            for (int x = 0; x < r.Width; ++x) {
                const uint8_t index = image.RasterBits[y * r.Width + x];
                // A transparent pixel means unchanged since the frame before, so the canvas keeps
                // its old index there. Raster positions count within the frame's rectangle, and
                // Left and Top move them to their place on the canvas.
                if (index != control.TransparentColor)
                    canvas[static_cast<size_t>(r.Top + y) * clip.width + r.Left + x] = index;
            }
        clip.canvases.push_back(canvas);
        clip.delaysCs.push_back(control.DelayTime);
        // Only the numbers of this copy may be used later: a colour map it points to belongs to
        // the GIF and goes with DGifCloseFile().
        clip.rectangles.push_back(r);
    }
    DGifCloseFile(gif, &error);
    return clip;
}

}  // namespace

// Frames drawn at given times: equal ones merge into the delay of the
// first, those closer than 20 ms are taken one in two, and the delays in
// centiseconds add up to the time elapsed.
TEST_F(Pictures, GifHoldsTheFramesDrawnWithTheirDelays) {
    struct Frame {
        int64_t atMicros;
        int squareX;   // -1: the background alone
    };
    // Delays come from the time since the start, cut to whole centiseconds, so no error builds up.
    // Frames at 0, 33333, 66667 and 100000 µs with the end at 133333 fall on 0, 3, 6, 10 and 13,
    // which gives 3, 3, 4 and 3. At 60 frames a second, the one at 16667 is too close to the first
    // and is dropped, while the one at 33333 is kept.
    const struct {
        const char* what;
        std::vector<Frame> frames;
        int64_t endMicros;
        std::vector<int> kept;   // the frames the clip shows, by index
        std::vector<int> delaysCs;
    } cases[] = {
        {"equal frames merged", {{0, 10}, {40000, 10}, {100000, 50}, {130000, 90}}, 200000, {0, 2, 3}, {10, 3, 7}},
        {"a third of a centisecond carried", {{0, 10}, {33333, 20}, {66667, 30}, {100000, 40}}, 133333,
         {0, 1, 2, 3}, {3, 3, 4, 3}},
        {"60 frames a second taken one in two", {{0, 10}, {16667, 20}, {33333, 30}, {50000, 40}, {66667, 50}},
         83333, {0, 2, 4}, {3, 3, 2}},
        {"back to the background", {{0, -1}, {50000, 10}, {100000, -1}}, 150000, {0, 1, 2}, {5, 5, 5}},
    };
    for (const auto& c : cases) {
        constexpr int64_t kStart = 5000000;
        holdElapsedClock(kStart);
        toggleClip();
        ASSERT_NE(sim.clip, nullptr) << sim.captureMessage;
        std::vector<std::vector<uint8_t>> drawn;
        for (const Frame& f : c.frames) {
            holdElapsedClock(kStart + f.atMicros);
            drawSquareAt(f.squareX);
            // Every frame drawn is remembered, even those the clip should merge or drop, because
            // the kept list refers to them by index.
            drawn.push_back(screenRows(sim.animHeight));
            watchCapture();
        }
        // The last frame has no successor, so its delay runs until the clip is stopped; the clock
        // must reach the end time before toggleClip().
        holdElapsedClock(kStart + c.endMicros);
        toggleClip();
        const Clip clip = readGif(named(1, "gif"));
        EXPECT_EQ(clip.width, sim.screenWidth) << c.what;
        EXPECT_EQ(clip.height, sim.animHeight) << c.what;
        EXPECT_TRUE(clip.coloursArePalette) << c.what;
        ASSERT_EQ(clip.canvases.size(), c.kept.size()) << c.what;
        for (size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_TRUE(clip.canvases[i] == drawn[c.kept[i]]) << c.what << ", frame " << i;
        EXPECT_EQ(clip.delaysCs, c.delaysCs) << c.what;
        // After the first, a frame holds only the rows of the squares.
        for (size_t i = 1; i < clip.rectangles.size(); ++i) {
            EXPECT_GE(clip.rectangles[i].Top, 30) << c.what;
            EXPECT_LE(clip.rectangles[i].Top + clip.rectangles[i].Height, 50) << c.what;
        }
        fs::remove(named(1, "gif"));
    }
}

// Leaving the show, another screen mode and 60 s each end the clip, which
// is kept; the line below the panel says REC while it runs.
TEST_F(Pictures, ClipEndsOnItsOwnAndIsKept) {
    const struct {
        const char* what;
        // Lambdas that capture nothing convert to this plain pointer, so the cases act through the
        // global state alone.
        void (*end)();
    } cases[] = {
        {"another show", [] { typeKeys({'L'}); }},
        {"another screen mode", [] { typeKeys({key::kF4}); }},
        {"60 s", [] { holdElapsedClock(61000000); runPass(); }},
        {"Shift+F12", [] { typeKeys({key::kShiftF12}); }},
    };
    for (const auto& c : cases) {
        restartProgram();
        holdCalendarClock(kSomeSecond);
        // The clip starts at 1 s on this clock. At 3.5 s it has run for 2.5 s, shown as 2 whole
        // seconds, and the case that sets 61 s reaches 60 s exactly. The clock is set back for
        // each case because the one before left it later.
        holdElapsedClock(1000000);
        ASSERT_TRUE(typeKeys({key::kShiftF12}));
        ASSERT_NE(sim.clip, nullptr) << c.what;
        holdElapsedClock(3500000);
        runPasses(2);
        EXPECT_EQ(sim.clipSeconds, 2) << c.what;
        c.end();
        runPass();   // the clip ends before the next frame is taken
        EXPECT_EQ(sim.clip, nullptr) << c.what;
        EXPECT_GE(readGif(named(1, "gif")).canvases.size(), 1u) << c.what;
        EXPECT_NE(sim.captureMessage.find(named(1, "gif")), std::string::npos) << c.what;
        fs::remove(named(1, "gif"));
    }
}

// The message heads the help area, or takes the title on the screens
// without one, for 4 s; then the screen is as it was.
TEST_F(Pictures, MessageSaysWhereThePictureWentForAFewSeconds) {
    for (int mode : {kScreenF2, kScreenF5}) {
        ASSERT_TRUE(typeKeys({key::screenKey(mode)}));
        const std::vector<gfx::Colour> before = panelPixels();
        savePicture();
        const bool inTitle = !hasHelpArea(mode);
        // A result of 0 from find() means that the title starts with the text, which stops short
        // of the accented letter. The message shows in one place only: either the title changes
        // and the panel stays, or the reverse.
        EXPECT_EQ(gfx::memory::windowTitle().find("Image enregistr") == 0, inTitle) << mode;
        EXPECT_EQ(panelPixels() == before, inTitle) << mode;
        // The picture was saved at 1 s, so 5.1 s is 4.1 s later, just past the message's time.
        holdElapsedClock(5100000);
        runPass();
        EXPECT_TRUE(sim.captureMessage.empty()) << mode;
        EXPECT_EQ(gfx::memory::windowTitle(), screenModeInfo(mode).title) << mode;
        EXPECT_TRUE(panelPixels() == before) << mode;
        // Back to 1 s for the next mode; otherwise its message would start at 5.1 s and could not
        // have run out when the clock is set to 5.1 s again.
        holdElapsedClock(1000000);
    }
}
