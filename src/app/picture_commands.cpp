// F12: the whole screen as a PNG; Shift+F12: the animation area as an
// animated GIF, until Shift+F12 again, 60 s, another show or another screen
// mode.  Where the file went, or why it could not be written, is shown for
// a few seconds in the help area's first line (the window title on the
// screens without one) and on the error stream.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/automatic_show.h"
#include "app/picture_files.h"
#include "panel/help.h"
#include "state/state.h"
#include "state/translation.h"

namespace {

const char* const kPictureSaved = catalogued("Image enregistrée : ");
const char* const kPictureNotSaved = catalogued("Image non enregistrée : ");
const char* const kClipSaved = catalogued("Animation enregistrée : ");
const char* const kClipNotSaved = catalogued("Animation non enregistrée : ");

constexpr int64_t kMessageMicros = 4000000;       // the message stays 4 s
constexpr int64_t kLongestClipMicros = 60000000;  // a clip ends by itself after 60 s
// Frames closer than this (more than 50 a second) are taken one in two.
constexpr int64_t kFastFrameMicros = 20000;
constexpr int64_t kMicrosPerCentisecond = 10000;

// The first line of the help area, or the title where there is none.
void redrawCaptureLine() {
    if (hasHelpArea(sim.screenMode)) {
        drawHelp(sim.screenMode);
        return;
    }
    std::string title = windowTitleOf(sim.screenMode);   // a lesson's narration stays under the message
    if (sim.clip != nullptr) title = std::string(tr("REC")) + " " + std::to_string(sim.clipSeconds) + " s  " + title;
    else if (!sim.captureMessage.empty()) title = sim.captureMessage;   // the window takes UTF-8
    gfx::setWindowTitle(title.c_str());
}

void showCaptureMessage(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    sim.captureMessage = message;
    sim.captureMessageUntilMicros = elapsedMicros() + kMessageMicros;
    redrawCaptureLine();
}

void reportOutcome(const char* saved, const char* notSaved, const std::string& folder, const KeptPicture& kept) {
    if (kept.error == 0) {
        gfx::handOverPicture(kept.path.c_str());
        showCaptureMessage(tr(saved) + kept.path);
    } else {
        showCaptureMessage(tr(notSaved) + folder + " : " + std::strerror(kept.error));
    }
}

void startClip() {
    PictureFile file = createPictureFile(picturesFolder());
    gfx::Clip* clip = file.fd < 0 ? nullptr : gfx::startClip(file.fd, sim.animHeight);
    if (clip == nullptr) {
        reportOutcome(kClipSaved, kClipNotSaved, file.folder, KeptPicture{"", discardPictureFile(file, errno)});
        return;
    }
    sim.clip = clip;
    sim.clipFolder = file.folder;
    sim.clipTempPath = file.tempPath;
    sim.clipStartSeconds = calendarSeconds();
    sim.clipStartMicros = elapsedMicros();
    sim.lastFrameMicros = -1;
    sim.frameSkipped = false;
    sim.clipShow = sim.show;
    sim.clipScreenMode = sim.screenMode;
    sim.clipSeconds = 0;
    redrawCaptureLine();
}

int64_t clipCentiseconds() { return (elapsedMicros() - sim.clipStartMicros) / kMicrosPerCentisecond; }

// The clip's file closed and named, or removed after a failed write
// (writeError, the errno of a frame that could not be written, else 0).
void endClip(int writeError) {
    PictureFile file{sim.clipFolder, sim.clipTempPath, -1};
    const bool closed = gfx::finishClip(sim.clip, clipCentiseconds());
    const int error = writeError != 0 ? writeError : closed ? 0 : errno;
    sim.clip = nullptr;
    const KeptPicture kept = error == 0 ? keepPictureFile(file, sim.clipStartSeconds, "gif")
                                        : KeptPicture{"", discardPictureFile(file, error)};
    reportOutcome(kClipSaved, kClipNotSaved, file.folder, kept);
}

bool clipMustEnd() {
    return sim.show != sim.clipShow || sim.screenMode != sim.clipScreenMode ||
           elapsedMicros() - sim.clipStartMicros >= kLongestClipMicros;
}

// One clip frame per drawn frame, one in two above 50 frames a second.
void offerClipFrame() {
    const int64_t now = elapsedMicros();
    const bool fast = sim.lastFrameMicros >= 0 && now - sim.lastFrameMicros < kFastFrameMicros;
    sim.lastFrameMicros = now;
    sim.frameSkipped = fast && !sim.frameSkipped;
    if (sim.frameSkipped) return;
    if (!gfx::addClipFrame(sim.clip, clipCentiseconds())) {
        endClip(errno != 0 ? errno : EIO);
        return;
    }
    const int seconds = static_cast<int>((now - sim.clipStartMicros) / 1000000);
    if (seconds != sim.clipSeconds) {
        sim.clipSeconds = seconds;
        redrawCaptureLine();
    }
}

}  // namespace

void savePicture() {
    const std::time_t when = calendarSeconds();
    PictureFile file = createPictureFile(picturesFolder());
    std::FILE* out = file.fd < 0 ? nullptr : fdopen(file.fd, "wb");
    bool written = out != nullptr && gfx::writePng(gfx::screen(), out);
    int error = errno;
    if (out != nullptr && std::fclose(out) != 0 && written) {
        written = false;
        error = errno;
    }
    const KeptPicture kept = written ? keepPictureFile(file, when, "png") : KeptPicture{"", discardPictureFile(file, error)};
    reportOutcome(kPictureSaved, kPictureNotSaved, file.folder, kept);
}

void toggleClip() {
    if (sim.clip != nullptr) endClip(0);
    else startClip();
}

void watchCapture() {
    if (sim.clip != nullptr && clipMustEnd()) endClip(0);
    if (sim.clip != nullptr) offerClipFrame();
    if (!sim.captureMessage.empty() && sim.clip == nullptr && elapsedMicros() >= sim.captureMessageUntilMicros) {
        sim.captureMessage.clear();
        redrawCaptureLine();
    }
}

void finishCapture() {
    if (sim.clip != nullptr) endClip(0);
}
