#include "TaxDataFixtures.h"
#include <QtTest>
class TestStore : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
