#pragma once

class CPrompter;
class TabWndApp;

// Makes, places and shows the main window (the window lies above this
// library, so the program hands the function in).
using ShowMainWindowFn = void (*)(TabWndApp* app);

// The program: start-up initialisation, then the "printresult" batch mode or
// the main window and the event loop, then shutdown. Every message box goes
// through prompter (installed for the whole run). Returns the process exit
// code: -1 when the start-up initialisation fails, 0 after the batch mode,
// otherwise the event loop's value. argc must outlive the call. edition is
// the program's edition (1 EFILE, 2 NETFILE).
int quilloraMain(int& argc, char** argv, CPrompter* prompter, unsigned char edition, ShowMainWindowFn showWindow);
