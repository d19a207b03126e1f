// A failure of the window after it was opened: SDL refusing a surface, a
// palette, a blit or an update on the window thread.  That thread must not
// end the process itself: exit() there would run the exit handlers, which
// join that very thread, and free the layer's memory under the program
// thread's feet.  So the window thread only records the failure, and the
// program thread ends the process at its next poll, close question, sleep or
// mode set, with a message on the error stream and the status of a failed
// mode set at start-up.
#pragma once

#include <string>

namespace gfx::detail {

// The status the program ends with when the window cannot be opened.
constexpr int kWindowFailureStatus = 1;

// Keeps the first failure's message (a whole line, without its newline);
// later ones are its consequences.  Any thread.
void recordWindowFailure(const std::string& message);

// On the program thread: after a recorded failure, writes its message on the
// error stream and ends the process with kWindowFailureStatus.
void endIfWindowFailed();

}  // namespace gfx::detail
