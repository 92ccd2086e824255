// The filing outcome dialog: its content, which links it opens.
#include <QtTest>

#include <QDesktopServices>
#include <QLabel>
#include <QTextBrowser>

#include "DlgFilingResult.h"
#include "ui_DlgFilingResult.h"

// Collects the URLs that QDesktopServices passes to it once it is registered as a scheme's
// handler. A test can then see what the dialog tried to open without launching anything.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Registered by its slot name "open". Each call appends one URL, so the list size counts the
    // open attempts.
    void open(const QUrl& url) { urls << url; }
};

class TestFilingResult : public QObject
{
    Q_OBJECT
private slots:
    void content()
    {
        DlgFilingResult dlg(QStringLiteral("T1135 Web Service Result"));
        // The details are given as HTML with a <br/>, and the details view shows them as two
        // plain-text lines.
        dlg.setContent(QStringLiteral("T1135 is submitted successfully."), QStringLiteral("line 1<br/>line 2"),
                       QStringLiteral("Check filing log file"), QStringLiteral("/tmp/run folder/efilelog.txt"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("T1135 Web Service Result"));
        QCOMPARE(dlg.form()->lblOverview->text(), QStringLiteral("T1135 is submitted successfully."));
        QCOMPARE(dlg.form()->pteDetails->toPlainText(), QStringLiteral("line 1\nline 2"));
        // The link label holds a file: URL built from the path, with the space percent-encoded,
        // while the visible text is the path as given.
        QCOMPARE(dlg.form()->lblLink->text(),
                 QStringLiteral("<a href=\"file:///tmp/run%20folder/efilelog.txt\">/tmp/run folder/efilelog.txt</a>"));
        DlgFilingResult empty(QStringLiteral("x"));
        // Building the dialog with all four parts empty still works and leaves the details view
        // empty.
        empty.setContent(QString(), QString(), QString(), QString());
        QVERIFY(empty.form()->pteDetails->toPlainText().isEmpty());
    }

    // Links in the details are expected to open only for http, https and mailto. Every other
    // scheme in these rows must be ignored.
    void links_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://www.canada.ca/x" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("mailto") << "mailto:help@quillora.ca" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("custom") << "quillora:run" << false;
    }
    void links()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        UrlCatcher catcher;
        const QString scheme = QUrl(url).scheme();
        // The handler is registered for this row's scheme, so any open attempt reaches catcher
        // instead of the desktop.
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        DlgFilingResult dlg(QStringLiteral("x"));
        dlg.setContent(QString(), QStringLiteral("<a href=\"%1\">link</a>").arg(url), QString(), QStringLiteral("/tmp/a"));
        // Emitting anchorClicked directly acts as a user clicking the link in the details view.
        emit dlg.form()->pteDetails->anchorClicked(QUrl(url));
        QCOMPARE(catcher.urls.size(), opens ? 1 : 0);
        // Unregistering stops the handler from outliving catcher, which is destroyed at the end of
        // this row.
        QDesktopServices::unsetUrlHandler(scheme);
    }

    // Links in the details refuse the file scheme, but the result-file link on the label does open
    // a file URL.
    void fileLinkOpensTheFile()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        DlgFilingResult dlg(QStringLiteral("x"));
        dlg.setContent(QString(), QString(), QString(), QStringLiteral("/home/ann/efileresult.txt"));
        emit dlg.form()->lblLink->linkActivated(QStringLiteral("file:///home/ann/efileresult.txt"));
        // Exactly one URL is expected: the local-file form of the path given to setContent.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/home/ann/efileresult.txt"))});
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
};

QTEST_MAIN(TestFilingResult)
#include "tst_filingresult.moc"
