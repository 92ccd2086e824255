#pragma once

class MainWindow;

// MainWindow::on_actionCouple_Returns_2to1_triggered: within the open-return
// limit, the wizard naming two return files, then the first file's household
// coupled with the second file's self, recalculated and opened untitled.
// Neither file is written.
void coupleReturnsCommand(MainWindow* window);
