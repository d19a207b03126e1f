// The commands of the panel's highlights.
#pragma once

// Flips the highlight of button i and redraws it, the
// one way a highlight changes.
void toggleButton(int i);

// Sets a state that button i shows, toggling the button only when the
// state changes, so that its highlight keeps mirroring the state.
void setToggledState(bool& state, bool value, int button);
