#pragma once

// The whole run of the program: start-up, the frame, the event loop, and the
// closing of both databases before the application object goes.
int EjecutarKolmo(int& argc, char** argv);
