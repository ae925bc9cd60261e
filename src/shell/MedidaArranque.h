#pragma once

class QWindow;

// What the start-up benchmark reads, and nothing at all for a user: only when
// the environment variable ZENDRIX_MEDIR_ARRANQUE is set does the program
// note when its first window was exposed and, once its start-up work is done,
// write one line on standard error: that moment (nanoseconds of the real-time
// clock), the processor time it has used since it was started (user and
// system, all threads, microseconds) and its peak resident size (KiB).

// Call right after the application object is made.
void EmpezarMedidaArranque();
// Call when the start-up work is done: waits until the window has been
// exposed and painted, then writes the line.
void TerminarMedidaArranque(QWindow *ventana);
