#pragma once

// Fills the workspace's tax-data commands with this library's downloaded-data
// window. Called once from the program's main and from the tests that drive
// the commands through the main window.
void installTaxDataLibrary();
