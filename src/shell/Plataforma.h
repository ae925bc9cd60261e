#pragma once

// Settings of the window system, made before the application object exists.
// The windows repaint small parts of themselves often (the blinking frames
// several times a second). Through shared memory, each such repaint first
// waits for the X server to have read the previous one, a round trip per
// window; sent over the connection, it does not wait. A value the user has
// set for QT_XCB_NO_MITSHM is left as it is.
void PrepararPlataforma();
