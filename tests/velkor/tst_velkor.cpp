#include <QtTest>

#include "CString.h"
#include "MyDataStream.h"

class TestVelkor : public QObject
{
    Q_OBJECT
private slots:
    void stringHelpers();
    void streamRefusesOverlongCounts();
};

void TestVelkor::stringHelpers()
{
    CString s("  Abc  ");
    s.Trim();
    QCOMPARE(QString(s), QStringLiteral("Abc"));
    QCOMPARE(s.CompareNoCase(QStringLiteral("aBC")), 0);
    QVERIFY(s.Compare(QStringLiteral("abc")) != 0);
    QCOMPARE(QString(CString::sprintf2023("%s - %s (%d)", "T2125", "Shop", 101)),
             QStringLiteral("T2125 - Shop (101)"));
    QCOMPARE(QString(s.Left(2)), QStringLiteral("Ab"));
}

void TestVelkor::streamRefusesOverlongCounts()
{
    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        MyDataStream out(&buf, MyDataStream::Storing);
        out << qint32(1000000);
    }
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    MyDataStream in(&buf, MyDataStream::Loading);
    qint32 n = 0;
    in >> n;
    QVERIFY(!in.canRead(n));
    QVERIFY(in.failed());
}

QTEST_MAIN(TestVelkor)
#include "tst_velkor.moc"
