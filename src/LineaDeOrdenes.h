#pragma once

#include <optional>

// The program's command line. Without an option of a command-line mode it
// asks for nothing and the windows start (the application object takes Qt's
// own options). With one, that mode runs by itself on the offscreen
// platform, whatever display the session has or lacks, shows no window and
// gives the program's exit status: --help, --version, --export and
// --check-language. Each
// mode is one row of the table of modes beside this function, with its
// options and what runs it.
std::optional<int> EjecutarLineaDeOrdenes(int argc, char *argv[]);
