/*
 * Runs the entered-value, slip-kind and hand-worked suites in one application, with standard paths
 * in test mode, and exits 1 when any suite reports a failure.
 */
#include <QCoreApplication>
#include <QStandardPaths>

int runEnteredTests(int argc, char** argv);
int runSlipKindTests(int argc, char** argv);
int runHandWorkedTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int failed = 0;
    for (auto run : {runEnteredTests, runSlipKindTests, runHandWorkedTests})
        failed += run(argc, argv);
    return failed == 0 ? 0 : 1;
}
