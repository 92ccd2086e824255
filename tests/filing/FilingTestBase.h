#pragma once

// What the filing tests share: the application object with a main window,
// the fake agency and the fake signing service over TLS, the settings a
// filing reads, and an eligible return saved to a file and open in a
// standalone workspace.

#include <QtTest>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "../efile/EfileFixture.h"
#include "AppGlobals.h"
#include "CReturnSettings.h"
#include "EfileServices.h"
#include "FakeAgency.h"
#include "FakeSealbook.h"
#include "FilingAvailability.h"
#include "FixedClock.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "PrintLibrary.h"
#include "TabWndApp.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T183New.h"
#include "TestCertificates.h"

// What a return needs besides the identity to pass validation for filing:
// a T4 with its employer and earnings, and the T183 with its DCN.
inline void completeReturn(ReturnFixtureBuilder& b)
{
    b.slip(1).amount(14, 50000).text(TaxData_Slip_T4::PAYER_NAME, QStringLiteral("Maple Works"));
    b.form(96).text(TaxData_T183New::DCN, QStringLiteral("D0000777"));
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline ModalDialogHelper::Action press(int button)
{
    return [button](QWidget* d) { ModalDialogHelper::pressButton(d, button); };
}

class FilingTestBase : public QObject
{
protected:
    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;
    std::unique_ptr<FakeAgency> agency;
    std::unique_ptr<FakeSealbook> sealbook;
    std::unique_ptr<FixedClock> clock;
    QTemporaryDir dir;
    int fileNumber = 0;

    // initTestCase: the application object, the libraries' commands, the main
    // window, both fakes, the run folder.
    void startRig()
    {
        app = TabWndApp::instance();
        QCOMPARE(app->init(), 0);
        QVERIFY(dir.isValid());
        TestCertificates::trustTestAuthority();
        installEfileServices();
        installPrintLibrary();
        window = new MainWindow(app, nullptr);
        app->setMainWindow(window);
        agency = std::make_unique<FakeAgency>();
        QVERIFY(agency->start());
        sealbook = std::make_unique<FakeSealbook>();
        QVERIFY(sealbook->isListening());
        QDir().mkpath(app->runDir);
    }
    void stopRig()
    {
        delete window;
        agency.reset();
        sealbook.reset();
    }

    // init: the clock, the EFILE edition, the availability flags and the
    // settings every filing reads, pointed at the fakes; nothing received yet.
    void configureRig()
    {
        clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 2), QTime(10, 15)));
        appEdition = 1;
        FilingAvailability::reset();
        CT1AppConfig& c = app->config;
        c.MODEDEBUG = false;
        c.EOLSERVER = agency->host();
        c.BusinessEFileNum = QStringLiteral("R1234");
        c.BusinessEFilePassword = QStringLiteral("s3cret99");
        c.QuilloraWebServer = QStringLiteral("www.quillora.test");
        c.FilingReport = true;
        c.SealbookServer = sealbook->baseUrl();
        c.SealbookEmail = FakeSealbook::accountEmail();
        c.SealbookPswd = FakeSealbook::accountPassword();
        c.SaveBackup = 0;
        agency->clearReceived();
        sealbook->server.requests.clear();
        QFile::remove(runFile(QStringLiteral("efilelog.txt")));
    }
    // cleanup: no clock left, no wait cursor left.
    void cleanupRig()
    {
        clock.reset();
        QVERIFY(!QApplication::overrideCursor());
    }

    // The settings the return data model reads (edition, debug mode, EFILER
    // number and password), as the program hands them over.
    void publish()
    {
        const CT1AppConfig& c = app->config;
        CReturnSettings::setEdition(appEdition);
        CReturnSettings::setDebugMode(c.MODEDEBUG);
        for (const char* key : {"BusinessEFileNum", "BusinessEFileNumDbg"})
            CReturnSettings::setValue(QLatin1String(key), c.BusinessEFileNum);
        for (const char* key : {"BusinessEFilePassword", "BusinessEFilePasswordDbg"})
            CReturnSettings::setValue(QLatin1String(key), c.BusinessEFilePassword);
    }

    QString runFile(const QString& name) const { return QString(app->runDir) + QLatin1Char('/') + name; }
    QString runFile(const char* name) const { return runFile(QString::fromLatin1(name)); }

    // An eligible EFILE return (T4 box 14 of 50,000) with setup's additions,
    // recalculated and saved to a file of its own, open in a standalone
    // workspace.
    std::unique_ptr<Form_Return> openReturn(const Setup& setup = nullptr, QString* pathOut = nullptr)
    {
        Household h = makeEfileReturn(9,
                                      [&](ReturnFixtureBuilder& b) {
                                          completeReturn(b);
                                          if (setup)
                                              setup(b);
                                      },
                                      true);
        h->CalculateReturns();
        const QString path = dir.filePath(QStringLiteral("ann%1.25t").arg(++fileNumber));
        if (h->SaveReturnFile(path, appEdition) != 0)
            return nullptr;
        if (pathOut)
            *pathOut = path;
        const QFileInfo info(path);
        return std::make_unique<Form_Return>(&info, h.release(), window, nullptr, 1, 11);
    }
};
