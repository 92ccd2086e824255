#pragma once

// Ends the event loop in an orderly way (as closing the main window does) when
// the process is asked to stop by SIGTERM or SIGINT, so that the settings are
// saved and the database closed. Does nothing on systems without these
// signals. Call once, after the application object exists.
void quitEventLoopOnTermination();

// Installs the handlers again when quitEventLoopOnTermination has set them up
// (something started later, such as a Java machine, may have replaced them).
void reinstallTerminationHandlers();
