#pragma once

// Ends the event loop in an orderly way (as closing the main window does) when
// the process is asked to stop by SIGTERM or SIGINT, so that the settings are
// saved and the database closed. Does nothing on systems without these
// signals. Call once, after the application object exists.
void quitEventLoopOnTermination();
