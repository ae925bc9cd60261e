#pragma once

#include <QString>

// The window system the windows open on, chosen before the application object
// exists, and a clean end when none can be had.
//
// A platform the user chose (QT_QPA_PLATFORM, or -platform on the command
// line) is used as chosen. Otherwise the windows open on X wherever an X
// server is named (DISPLAY, XWayland's included): there the windows cut
// their own outline and follow the mouse themselves. Where only a Wayland
// compositor is named (WAYLAND_DISPLAY) they open on Wayland, whose
// compositor moves and places them. With neither, and no platform chosen,
// there is nothing to open a window on.
//
// It also sets QT_XCB_NO_MITSHM unless the user has: the windows repaint
// small parts of themselves often (the blinking frames several times a
// second), and through shared memory each such repaint first waits for the X
// server to have read the previous one, a round trip per window; sent over
// the connection, it does not wait.
//
// Returns the line to write on standard error when there is no display to
// open the windows on, naming the variables that choose one; empty when the
// application object may be made.
QString PrepararPlataforma(int argc, char **argv);

// Around making the application object: between the two calls a window system
// that cannot start (a display that is named but does not answer, a missing
// plug-in) ends the program with one line on standard error and status 1,
// where Qt would abort; what Qt writes meanwhile is held back, and written
// once the window system has started. A platform chosen here is not passed
// on to the programs the program starts.
void VigilarArranquePlataforma();
void PlataformaArrancada();

// Whether the windows run on a Wayland compositor (natively, not through
// XWayland): the compositor then places them, moves them when asked, and
// shows what they paint transparent as transparent.
bool EnWayland();
