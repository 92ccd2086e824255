#pragma once

// Fills the workspace's wizard commands (the new return, ...) with this
// library's flows. Called once from the program's main and from the tests
// that drive the commands through the main window.
void installWizards();
