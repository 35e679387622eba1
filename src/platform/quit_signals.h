#pragma once

// Turns the system's polite stop requests (SIGTERM, SIGINT; console close on Windows)
// into an orderly quit of the event loop, so that stores are flushed.
void installQuitOnStopSignals();
