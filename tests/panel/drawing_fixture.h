// The drawing tool on the memory driver: the user's clicks and drags are
// queued first, then the f command runs the tool over them.  A watchdog
// closes the window if a session does not end by itself.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "app/drawing_tool.h"
#include "panel/drawing.h"
#include "panel/panel.h"
#include "physics/physics.h"
#include "space/commands.h"
#include "../support/program_test.h"

class DrawingTest : public StartedProgramTest {
protected:
    // 800 x 600, 25 pixels per unit: the grid's left column and axis row.
    static constexpr int kLeft = 150;
    static constexpr int kAxis = 196;
    static constexpr double kRowsPerUnit = 12.5;   // v · baseAmplitudeY

    void SetUp() override {
        StartedProgramTest::SetUp();
        // Queued events keep the places the test gives them.
        gfx::mouseSetLimits(0, 0, sim.screenWidth - 1, sim.screenHeight - 1);
    }

    void TearDown() override { stopWatchdog(); }

    static void press(int x, int y) { gfx::memory::injectMouse(gfx::kLeftPress, x, y, gfx::kLeftButton); }
    static void release(int x, int y) { gfx::memory::injectMouse(gfx::kLeftRelease, x, y, 0); }
    static void rightClick(int x, int y) { gfx::memory::injectMouse(gfx::kRightPress, x, y, gfx::kRightButton); }
    static void move(int x, int y) { gfx::memory::injectMouse(gfx::kMotion, x, y, 0); }

    static PanelPoint centreOf(int button) {
        const PanelPoint p = buttonPosition(button);
        return {p.x + sim.ButtonPanel[button].width / 2, p.y + sim.ButtonPanel[button].height / 2};
    }
    static void click(int button) {
        const PanelPoint c = centreOf(button);
        press(c.x, c.y);
        release(c.x, c.y);
    }
    // y, then the event the pen skips as the click that chose it.
    static void startFirstDrawing() {
        click(84);
        move(kLeft, kAxis);
    }
    static void startSecondDrawing() {
        click(81);
        move(kLeft, kAxis);
    }
    // Ok with the first component alone, then Exit.
    static void leaveWithFirstOnly() {
        click(93);
        click(83);
    }

    // The f command over the queued session; false when the watchdog had
    // to close the window.
    bool runTool() {
        startWatchdog();
        sim.currentKey = dispatchKey('f');
        stopWatchdog();
        return gfx::closeRequest() == 0;
    }

    // The samples a drawing gives from the rows of its columns, left to
    // right: sample j is the row of column n - j, the closing one the first.
    static std::vector<double> samplesOfRows(const std::vector<double>& rows) {
        const int n = static_cast<int>(rows.size());
        std::vector<double> samples(n + 1);
        for (int j = 0; j <= n; ++j) samples[j] = (kAxis - rows[j == 0 ? 0 : n - j]) / kRowsPerUnit;
        return samples;
    }

    void startWatchdog() {
        done = false;
        watchdog = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!finished.wait_for(lock, std::chrono::seconds(20), [this] { return done; }))
                gfx::memory::injectClose();
        });
    }
    void stopWatchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        finished.notify_all();
        if (watchdog.joinable()) watchdog.join();
    }

    std::thread watchdog;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
};
