// Pictures of the screen to keep: the screen as an indexed-colour PNG, and
// the top rows of the screen, frame after frame, as an animated GIF.  Both
// carry the palette's 256 entries as they are, so no colour is lost and
// nothing is dithered.  The caller opens and names the files.
#pragma once

#include <cstdio>

#include "gfx.h"

namespace gfx {

// Writes ctx as an 8-bit indexed-colour PNG with the palette; false on a
// write error (errno says why).
bool writePng(const Context* ctx, std::FILE* file);

// Gives a written picture or clip, kept at path, to the user: the browser
// downloads it (and the page's copy goes); the window's build leaves it
// where it is.
void handOverPicture(const char* path);

// ---- animated GIF ----------------------------------------------------------

struct Clip;

// Starts a clip of the screen's rows 0..height-1 on the open descriptor fd,
// which the clip takes over; nullptr on a write error, fd then closed.
Clip* startClip(int fd, int height);
// Offers the area as it is now, atCs centiseconds after the start.  A frame
// is written only once the next one differs, so that its delay is known
// and frames equal to it are merged into it; each frame holds only the
// rectangle that changed.  False on a write error.
bool addClipFrame(Clip* clip, long long atCs);
// Writes the last frame, shown until endCs, and closes the file; the clip
// is freed whatever the outcome.  False on a write error.
bool finishClip(Clip* clip, long long endCs);

}  // namespace gfx
