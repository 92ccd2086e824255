// An ended edit on a page, to the refreshed page: T4 box 14 of the coupled
// benchmark household is typed into and the edit ended, which stores it,
// recalculates the household, reloads the pages, relabels the tree and
// rewrites the result lines. The median of the whole round (budget 16 ms,
// one frame). Runs offscreen.

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "BaseTaxPage.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ReturnFixtureBuilder.h"
#include "TreeItem.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 501;

    FamilyTaxData* family = ReturnFixtureBuilder::largeCoupledHousehold();
    family->CalculateReturns();
    MainWindow window(nullptr, nullptr);
    window.resize(1270, 800);
    window.show();
    Form_Return* page = window.openReturnTab(nullptr, family);
    FolderView* tree = page->folderView();
    tree->setCurrentItem(tree->slipsNode()->child(0)); // the first T4
    auto* box14 = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_14"));
    if (!box14) {
        QTextStream(stderr) << "no T4 box 14 on the page\n";
        return 1;
    }
    app.processEvents();

    std::vector<qint64> times;
    times.reserve(size_t(runs));
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        box14->setText(QString::number(40000 + i));
        emit box14->textEdited(box14->text()); // as typing does
        timer.start();
        emit box14->editingFinished();
        app.processEvents();
        times.push_back(timer.nsecsElapsed());
    }
    // Every round must have reached the slip.
    if (page->shownObject()->GetAmount(14) != 40000 + runs - 1) {
        QTextStream(stderr) << "the edit did not reach the slip\n";
        return 1;
    }
    std::sort(times.begin(), times.end());
    const double medianMs = double(times[times.size() / 2]) / 1e6;
    QTextStream(stdout) << "ended edit of T4 box 14, coupled household with "
                        << family->self->forms.size() + family->self->slips.size() + family->spouse->forms.size() +
                               family->spouse->slips.size()
                        << " forms and slips, " << page->pages().size() << " pages in view: median "
                        << QString::number(medianMs, 'f', 3) << " ms over " << runs << " edits (budget 16 ms)\n";
    return 0;
}
