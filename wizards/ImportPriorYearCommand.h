#pragma once

class MainWindow;
class QString;
class TabWndApp;

// MainWindow::on_actionImport_Prior_Year_s_Return_triggered: within the
// open-return limit, the prior year's file chosen ("Import Return File"), then
// imported as importPriorYearReturnCommand does.
void importPriorYearCommand(MainWindow* window);

// MainWindow::importPriorYearReturn(path): reads the file, remembers its
// folder as LastImportPath, asks for the import options, rolls the household
// forward, recalculates it and opens it untitled. The file is never written.
void importPriorYearReturnCommand(MainWindow* window, const QString& path);

// Where the import's file dialog starts: LastImportPath, else RetPath with
// every "2025" made "2024" when that folder exists, else RetPath.
QString priorYearStartFolder(const TabWndApp& app);
