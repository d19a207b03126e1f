// The frames of a table of states, each reduced to a hash of the off-screen
// frame and of the palette: any change to how the field is evaluated or the
// dots are put on the frame that moves one pixel changes a hash.  The hashes
// were taken from the drawing code before it was made faster; a faster field
// must draw the same frames byte for byte.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <cstdio>
#include <string>
#include <vector>

#include "physics/vector_trig.h"
#include "space_fixture.h"

namespace {

struct FrameCase {
    const char* name;
    int mode;                  // ScreenMode 0..4
    int show;                  // 0..6
    std::vector<KeyCode> keys; // typed one per pass once in the show
    double time;               // gridTime of the frames hashed, time units
    uint64_t frameHash;        // FNV-1a of the off-screen frame, row by row
    uint64_t paletteHash;      // FNV-1a of the 256 palette entries' r, g, b
};

// 64-bit FNV-1a.
struct Fnv {
    uint64_t value = 0xcbf29ce484222325ull;
    void add(int byte) {
        value ^= static_cast<uint8_t>(byte);
        value *= 0x100000001b3ull;
    }
};

uint64_t frameHash() {
    gfx::Context* previous = gfx::currentContext();
    gfx::setContext(sim.offscreen);
    Fnv h;
    const int w = gfx::contextWidth(sim.offscreen), hgt = gfx::contextHeight(sim.offscreen);
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) h.add(gfx::pixel(x, y));
    gfx::setContext(previous);
    return h.value;
}

uint64_t paletteHash() {
    Fnv h;
    for (int c = 0; c < 256; ++c) {
        const gfx::Rgb e = gfx::paletteEntry(c);
        h.add(e.r);
        h.add(e.g);
        h.add(e.b);
    }
    return h.value;
}

constexpr KeyCode kUp = key::kUp;
constexpr double kT = 2.3;   // a time at which every wave has spread over part of the screen

// Keys: O the next subshow, n the plane wave, T the third system, s/S hide
// S0/S1, q selects S1, Up accelerates it, g follows it, > < & the
// components, * the dispersive medium, k the clocks, ',' S0's central wave
// in the plane wave.
const std::vector<FrameCase> kCases = {
    // Every show in every screen mode, two systems at rest.
    {"m0_show1", 0, 0, {}, kT, 0x70555f7941a883c7, 0x57a876208593997f},
    {"m0_show2", 0, 1, {}, kT, 0xc9dda6fd556d435f, 0x57a876208593997f},
    {"m0_show3", 0, 2, {}, kT, 0xefa82e5d6cc3f12b, 0x57a876208593997f},
    {"m0_show4", 0, 3, {}, kT, 0xda5bbe76cd99a1db, 0x57a876208593997f},
    {"m0_show5", 0, 4, {}, kT, 0xd7d65f81808003ab, 0x57a876208593997f},
    {"m0_show6", 0, 5, {}, kT, 0xfc66e74a030d77b5, 0x57a876208593997f},
    {"m0_show7", 0, 6, {}, kT, 0x8593ca3f2aa79bba, 0x57a876208593997f},
    {"m1_show1", 1, 0, {}, kT, 0x97e3dcda70c2c543, 0x57a876208593997f},
    {"m1_show2", 1, 1, {}, kT, 0xb0e81b78683cc76f, 0x57a876208593997f},
    {"m1_show3", 1, 2, {}, kT, 0x7f5ff4d37d68da3f, 0x57a876208593997f},
    {"m1_show4", 1, 3, {}, kT, 0xf4f2a82be09f107d, 0x57a876208593997f},
    {"m1_show5", 1, 4, {}, kT, 0x6e2ae0da748bbfef, 0x57a876208593997f},
    {"m1_show6", 1, 5, {}, kT, 0xeb533dfae5c577bb, 0x57a876208593997f},
    {"m1_show7", 1, 6, {}, kT, 0x42048b62748e5b9a, 0x57a876208593997f},
    {"m2_show1", 2, 0, {}, kT, 0xb1000d441d1253c3, 0x57a876208593997f},
    {"m2_show2", 2, 1, {}, kT, 0xafb687d8c0ba89ef, 0x57a876208593997f},
    {"m2_show3", 2, 2, {}, kT, 0xdfeacbff3abd6e9f, 0x57a876208593997f},
    {"m2_show4", 2, 3, {}, kT, 0x1bb8de577f96c877, 0x57a876208593997f},
    {"m2_show5", 2, 4, {}, kT, 0xd06aa0e6f4dfb083, 0x57a876208593997f},
    {"m2_show6", 2, 5, {}, kT, 0xf04c7de6313a4095, 0x57a876208593997f},
    {"m2_show7", 2, 6, {}, kT, 0x3d23f32dc17226aa, 0x57a876208593997f},
    {"m3_show1", 3, 0, {}, kT, 0x99e9a1eda6b13143, 0x57a876208593997f},
    {"m3_show2", 3, 1, {}, kT, 0xa57f4ec5119c47ef, 0x57a876208593997f},
    {"m3_show3", 3, 2, {}, kT, 0xe3ccb95f7184097b, 0x57a876208593997f},
    {"m3_show4", 3, 3, {}, kT, 0xc6655cadd2c9392b, 0x57a876208593997f},
    {"m3_show5", 3, 4, {}, kT, 0x073524336f37390b, 0x57a876208593997f},
    {"m3_show6", 3, 5, {}, kT, 0x056ed987a8ead99b, 0x57a876208593997f},
    {"m3_show7", 3, 6, {}, kT, 0x3afe61a93d04d5da, 0x57a876208593997f},
    {"m4_show1", 4, 0, {}, kT, 0xab269ed1776a0163, 0x57a876208593997f},
    {"m4_show2", 4, 1, {}, kT, 0xe01c8ff6a4932e6f, 0x57a876208593997f},
    {"m4_show3", 4, 2, {}, kT, 0xbc8f9cf6578124b1, 0x57a876208593997f},
    {"m4_show4", 4, 3, {}, kT, 0x1c2cfea5950f0f71, 0x57a876208593997f},
    {"m4_show5", 4, 4, {}, kT, 0xf550b0c408032f53, 0x57a876208593997f},
    {"m4_show6", 4, 5, {}, kT, 0xc07764b434de9a8b, 0x57a876208593997f},
    {"m4_show7", 4, 6, {}, kT, 0x63a3c7c5844cc5ca, 0x57a876208593997f},
    // An early frame: the waves still near their centres.
    {"m4_show3_early", 4, 2, {}, 0.4, 0x9343d3d6608ca223, 0x57a876208593997f},
    {"m4_show6_early", 4, 5, {}, 0.4, 0x1d9b4b7e06feaded, 0x57a876208593997f},
    // The subshows of every space show.
    {"m4_show3_sub1", 4, 2, {'O'}, kT, 0x3f64f3cc38614dc1, 0x57a876208593997f},
    {"m4_show3_sub2", 4, 2, {'O', 'O'}, kT, 0xd22b8cfa7261dfe5, 0x57a876208593997f},
    {"m4_show3_sub3", 4, 2, {'O', 'O', 'O'}, kT, 0x439c3154ae38aba7, 0x57a876208593997f},
    {"m4_show4_sub1", 4, 3, {'O'}, kT, 0x0849518a8e9a06db, 0x57a876208593997f},
    {"m4_show4_sub2", 4, 3, {'O', 'O'}, kT, 0xc8240299bed53f79, 0x57a876208593997f},
    {"m4_show4_sub3", 4, 3, {'O', 'O', 'O'}, kT, 0xe4aa89ce63a4783d, 0x57a876208593997f},
    {"m4_show5_sub1", 4, 4, {'O'}, kT, 0xd086b821114debc5, 0x57a876208593997f},
    {"m4_show5_sub2", 4, 4, {'O', 'O'}, kT, 0x1489ea9110a560a5, 0x57a876208593997f},
    {"m4_show5_sub3", 4, 4, {'O', 'O', 'O'}, kT, 0x5e8c6471ffdf9473, 0x57a876208593997f},
    {"m4_show6_sub1", 4, 5, {'O'}, kT, 0xaa149aac6afb595b, 0x57a876208593997f},
    {"m4_show6_sub2", 4, 5, {'O', 'O'}, kT, 0x45e1bbbf6c7fee9b, 0x57a876208593997f},
    {"m4_show6_sub3", 4, 5, {'O', 'O', 'O'}, kT, 0x90e8663aea8153bf, 0x57a876208593997f},
    {"m4_show7_sub1", 4, 6, {'O'}, kT, 0x51a8028d6430903f, 0x57a876208593997f},
    {"m4_show7_sub2", 4, 6, {'O', 'O'}, kT, 0x544b9033148a1712, 0x57a876208593997f},
    {"m4_show7_sub3", 4, 6, {'O', 'O', 'O'}, kT, 0x204edaaf1326e0e3, 0x57a876208593997f},
    {"m3_show6_sub1", 3, 5, {'O'}, kT, 0xca027490db7c567b, 0x57a876208593997f},
    {"m3_show7_sub3", 3, 6, {'O', 'O', 'O'}, kT, 0x320588c0a38519f3, 0x57a876208593997f},
    // The plane wave, and S0's central wave within it.
    {"m4_show3_plane", 4, 2, {'n'}, kT, 0xc9d3534bc8bfd11f, 0x57a876208593997f},
    {"m4_show4_plane", 4, 3, {'n'}, kT, 0x318a7c8a9771dd4f, 0x57a876208593997f},
    {"m4_show5_plane", 4, 4, {'n'}, kT, 0x614697c562f774bb, 0x57a876208593997f},
    {"m4_show6_plane", 4, 5, {'n'}, kT, 0xa479f84b9c19729b, 0x57a876208593997f},
    {"m4_show7_plane", 4, 6, {'n'}, kT, 0x6009a06e37c78da2, 0x57a876208593997f},
    {"m3_show6_plane", 3, 5, {'n'}, kT, 0x0d4382c845150cbb, 0x57a876208593997f},
    {"m4_show6_plane_central", 4, 5, {'n', ','}, kT, 0x8761780118fac7e9, 0x57a876208593997f},
    // One system, three systems.
    {"m4_show3_one", 4, 2, {'s'}, kT, 0x008b7c98e759b31b, 0x57a876208593997f},
    {"m4_show6_one", 4, 5, {'S'}, kT, 0x8ea38e1c31fb045b, 0x57a876208593997f},
    {"m4_show7_one", 4, 6, {'s'}, kT, 0x5dccea7b836c5fd6, 0x57a876208593997f},
    {"m4_show1_three", 4, 0, {'T'}, kT, 0xa081f1e16cb7b850, 0x57a876208593997f},
    {"m4_show3_three", 4, 2, {'T'}, kT, 0x644973cfb9325019, 0x57a876208593997f},
    {"m4_show4_three", 4, 3, {'T'}, kT, 0xa0b200849c673cd5, 0x57a876208593997f},
    {"m4_show5_three", 4, 4, {'T'}, kT, 0xcc9215f87a98e437, 0x57a876208593997f},
    {"m4_show6_three", 4, 5, {'T'}, kT, 0x4de8fbc26eab2a8b, 0x57a876208593997f},
    {"m4_show7_three", 4, 6, {'T'}, kT, 0x7630a9b1cdfe421a, 0x57a876208593997f},
    {"m3_show6_three", 3, 5, {'T'}, kT, 0xa0ae93e7e1f65b9b, 0x57a876208593997f},
    {"m3_show7_three", 3, 6, {'T'}, kT, 0x61cc6d4231bd140a, 0x57a876208593997f},
    {"m3_show7_three_plane", 3, 6, {'T', 'n'}, kT, 0x41616517f711eb57, 0x57a876208593997f},
    // A moving system, and one followed.
    {"m4_show3_moving", 4, 2, {'q', kUp, kUp, kUp}, kT, 0x847ee2cd98e74337, 0x57a876208593997f},
    {"m4_show6_moving", 4, 5, {'q', kUp, kUp, kUp}, kT, 0x0a0e3a9996ea8b1b, 0x57a876208593997f},
    {"m4_show7_moving_three", 4, 6, {'T', 'q', kUp, kUp, kUp}, kT, 0x1b66424cae7368d6, 0x57a876208593997f},
    {"m4_show3_followed", 4, 2, {'q', kUp, kUp, kUp, 'g'}, kT, 0x91dd2d1710b2469f, 0x57a876208593997f},
    {"m4_show6_followed", 4, 5, {'q', kUp, kUp, kUp, 'g'}, kT, 0xe213ec1ece9e0cbb, 0x57a876208593997f},
    {"m4_show5_followed_plane", 4, 4, {'n', 'q', kUp, kUp, 'g'}, kT, 0xd7c627b65f1421d3, 0x57a876208593997f},
    {"m4_show1_moving", 4, 0, {'q', kUp, kUp, kUp}, kT, 0x6eef1840bab4594f, 0x57a876208593997f},
    // One component or the other.
    {"m4_show3_first", 4, 2, {'>'}, kT, 0x689205e13f2e9fa5, 0x57a876208593997f},
    {"m4_show3_second", 4, 2, {'<'}, kT, 0x6cc46530d44d00c7, 0x57a876208593997f},
    {"m4_show6_first", 4, 5, {'>'}, kT, 0xa0cac5cfd6c597ed, 0x57a876208593997f},
    {"m4_show6_second", 4, 5, {'<'}, kT, 0x6c0447badf4cf80d, 0x57a876208593997f},
    {"m4_show4_sub1_first", 4, 3, {'O', '>'}, kT, 0x2d851f373a8f0583, 0x57a876208593997f},
    {"m4_show4_sub1_second", 4, 3, {'O', '<'}, kT, 0x4c62954282e5b32f, 0x57a876208593997f},
    {"m4_show7_sub2_second", 4, 6, {'O', 'O', '<'}, kT, 0x19452d5620bdb856, 0x57a876208593997f},
    {"m4_show6_plane_first", 4, 5, {'n', '>'}, kT, 0x5c6b408b703198a7, 0x57a876208593997f},
    {"m4_show1_first", 4, 0, {'>'}, kT, 0xe549cca4919745df, 0x57a876208593997f},
    // The dispersive medium.
    {"m4_show2_medium", 4, 1, {'*'}, kT, 0xa90956f67a2d9adf, 0x57a876208593997f},
    {"m4_show3_medium", 4, 2, {'*'}, kT, 0x68e00bbdace24d31, 0x57a876208593997f},
    {"m4_show6_medium", 4, 5, {'*'}, kT, 0x4dfd1fb36511c25d, 0x57a876208593997f},
    {"m4_show7_plane_medium", 4, 6, {'n', '*'}, kT, 0xfbc84f89b27b548a, 0x57a876208593997f},
    // Another wave.
    {"m4_show6_wave5", 4, 5, {'5'}, kT, 0x4ac1e1a2420a3343, 0x57a876208593997f},
    {"m4_show3_wave8", 4, 2, {'8'}, kT, 0x6daa7d09b522e05f, 0x57a876208593997f},
    // The exponential of cosines, on the line and in the plane.
    {"m4_show1_wave6", 4, 0, {'6'}, kT, 0x3191c1703d261237, 0x57a876208593997f},
    {"m4_show6_wave6", 4, 5, {'6'}, kT, 0xd771290b8bb0e1c5, 0x57a876208593997f},
    // The clocks and their frames.
    {"m4_show1_clocks", 4, 0, {'k'}, kT, 0x3ea52a5259fee4b3, 0x57a876208593997f},
    {"m4_show3_clocks", 4, 2, {'k'}, kT, 0xf0b4631b2262155f, 0x57a876208593997f},
    {"m4_show6_clocks", 4, 5, {'k', 'k'}, kT, 0x5ea07d2644a3b059, 0x57a876208593997f},
    {"m3_show7_clocks_three", 3, 6, {'T', 'k'}, kT, 0x72240a8dc6371355, 0x57a876208593997f},
};

class FrameTest : public SpaceTest {
protected:
    // The frame of the case's state at its time, the second of two passes
    // so that following has seen a previous frame.
    static void drawCase(const FrameCase& c) {
        useScreenMode(c.mode);
        goToShow(showAtIndex(c.show));
        ASSERT_TRUE(runPasses(1));
        for (KeyCode k : c.keys) ASSERT_TRUE(typeKeys({k}));
        sim.gridTime = c.time - sim.timeStep;
        ASSERT_TRUE(runPasses(2));
    }
};

class FrameHashes : public FrameTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameHashes, FrameIsTheSameByteForByte) {
    const FrameCase& c = GetParam();
    drawCase(c);
    const uint64_t frame = frameHash(), palette = paletteHash();
    char line[160];
    std::snprintf(line, sizeof line, "%s 0x%016llx 0x%016llx", c.name, static_cast<unsigned long long>(frame),
                  static_cast<unsigned long long>(palette));
    EXPECT_EQ(frame, c.frameHash) << line;
    EXPECT_EQ(palette, c.paletteHash) << line;
}

INSTANTIATE_TEST_SUITE_P(States, FrameHashes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace

// The same frames whichever instructions compute the field's sines and
// cosines: the heaviest states of the table, and the heaviest wave at its
// largest extent with three systems, on every path the CPU runs.
namespace {

// Three systems, a wave (keys), and + typed well past the largest extent,
// where it does nothing more.
std::vector<KeyCode> largestExtentKeys(std::vector<KeyCode> wave) {
    std::vector<KeyCode> keys = {'T'};
    keys.insert(keys.end(), wave.begin(), wave.end());
    keys.insert(keys.end(), 40, '+');
    return keys;
}

std::vector<FrameCase> heavyCases() {
    std::vector<FrameCase> cases;
    for (const char* name : {"m4_show7_three", "m3_show7_three_plane", "m4_show6_wave5", "m4_show6_medium",
                             "m4_show7_moving_three", "m4_show5_sub1"})
        cases.push_back(*std::find_if(kCases.begin(), kCases.end(),
                                      [&](const FrameCase& c) { return std::string(c.name) == name; }));
    cases.push_back({"m3_show7_three_wave13_largest", 3, 6, largestExtentKeys({'F', '1'}), kT, 0x663b633314304b9a, 0x57a876208593997f});
    cases.push_back({"m3_show6_three_wave6_largest", 3, 5, largestExtentKeys({'6'}), kT, 0xd8fccf62a7e3a2ed, 0x57a876208593997f});
    return cases;
}

const char* pathName(TrigPath path) {
    constexpr const char* names[] = {"scalar", "sse2", "avx", "avx512", "simd128"};
    return names[static_cast<int>(path)];
}

class FramesOnEveryPath : public FrameTest, public ::testing::WithParamInterface<std::tuple<FrameCase, TrigPath>> {
protected:
    void TearDown() override {
        useTrigPath(widest);
        FrameTest::TearDown();
    }
    const TrigPath widest = trigPath();
};

}  // namespace

TEST_P(FramesOnEveryPath, FrameIsTheSameByteForByte) {
    const auto& [c, path] = GetParam();
    if (!cpuRuns(path)) GTEST_SKIP() << "this CPU has no " << pathName(path);
    useTrigPath(path);
    drawCase(c);
    EXPECT_EQ(frameHash(), c.frameHash) << c.name << std::hex << " 0x" << frameHash();
    EXPECT_EQ(paletteHash(), c.paletteHash) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Heavy, FramesOnEveryPath,
                         ::testing::Combine(::testing::ValuesIn(heavyCases()),
                                            ::testing::Values(TrigPath::Scalar, TrigPath::Sse2, TrigPath::Avx,
                                                              TrigPath::Avx512, TrigPath::Simd128)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + pathName(std::get<1>(info.param));
                         });
