#pragma once

#include <functional>

// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP) end it the
// way the user ends it: the handler only notes the signal in a pipe, and the
// event loop, when it reads it, calls alTerminar. A second such signal, sent
// while the program ends, ends it at once, as if it were not caught. Called
// once, after the application object exists.
void TerminarConSenales(std::function<void()> alTerminar);
