#pragma once

// Fills the workspace's print commands that this library builds: the print
// command, sending one form for e-signature, the signature status query, the filing report and the print engine's three
// table generators (on the folders of the application's configuration).
// Called once from main, and from the tests that need the commands.
void installPrintLibrary();
