#include <QtTest>
class TestWorkspace : public QObject { Q_OBJECT };
QTEST_MAIN(TestWorkspace)
#include "test_workspace.moc"
