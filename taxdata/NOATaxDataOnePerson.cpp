/*
 * Reads one taxpayer's notice item and stores it. ReadFromXml must run first, because the save
 * reads the summary and hasT1Notice that it sets. SaveNoaForTaxpayer masks the document's account
 * number, finds or inserts the taxpayer, and then takes one of two paths. With a T1 notice, it
 * posts the document to the conversion service, writes the reply as an HTML file and stores that
 * path in the row. Without one, it stores a one-line message in the same column. The wait cursor
 * changes go through onGuiThread, so the save may run on a worker thread.
 */
#include "NOATaxDataOnePerson.h"

#include "TaxDataStorage.h"

#include <CString.h>
#include <MyTiXmlHandle.h>
#include <QWebClient.h>
#include <TabWndApp.h>
#include <VelkorUtils.h>
#include <WaitCursor.h>

#include <QFile>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>
#include <QVariant>

namespace {

// Runs f on the GUI thread: at once there, queued from a worker.
template <typename F> void onGuiThread(F f)
{
    // With no application object, or when already on its thread, f runs at once. Otherwise it is
    // queued to the application's thread, and this call returns before f has run.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        f();
    else
        QMetaObject::invokeMethod(app, f, Qt::QueuedConnection);
}

// Replaces the text of the first MaskedAccountNumber element (between its
// start tag's ">" and the "<" of its end tag) with the masked S.I.N.
void maskAccountNumber(QByteArray& document, const QString& masked)
{
    // A missing name (-1) and a match at the very start both leave the document as it is.
    const int q = document.indexOf("MaskedAccountNumber");
    if (q <= 0)
        return;
    const int open = document.indexOf('>', q);
    const int close = open < 0 ? -1 : document.indexOf('<', open);
    // An empty-element tag (its '>' preceded by '/') leaves the document unchanged. So does text
    // whose next '<' does not open an end tag, such as a nested child element.
    if (close < 0 || document.mid(close, 2) != "</" || document[open - 1] == '/')
        return;
    // Example: in <MaskedAccountNumber>123</MaskedAccountNumber>, open is the first '>' and close
    // is the '<' of the end tag, so close - open - 1 = 3 characters are replaced.
    document.replace(open + 1, close - open - 1, masked.toUtf8());
}

// The file of the notice: one name per masked S.I.N.; when that name is
// already another taxpayer's, the taxpayer's id is added.
QString htmlPath(QSqlDatabase& db, const QString& folder, const QString& masked, int uid)
{
    // Example: masked xxxxx6789 gives folder/noa2025_xxxxx6789.html. If a row with another uid
    // already uses that path, uid 42 gives folder/noa2025_xxxxx6789_42.html.
    const QString path = folder + QStringLiteral("/noa2025_") + masked + QStringLiteral(".html");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select count(*) from tb_taxnoa where htmlfile=:path and uid<>:uid"));
    q.bindValue(QStringLiteral(":path"), path);
    q.bindValue(QStringLiteral(":uid"), uid);
    // A query that fails to run falls back to the plain name.
    if (q.exec() && q.next() && q.value(0).toInt() > 0)
        return folder + QStringLiteral("/noa2025_") + masked + QStringLiteral("_%1.html").arg(uid);
    return path;
}

} // namespace

NOATaxDataOnePerson::NOATaxDataOnePerson(const QString& folder, int year) : noticesFolder(folder), taxYear(year) {}

NOATaxDataOnePerson::~NOATaxDataOnePerson() = default;

int NOATaxDataOnePerson::ReadFromXml(TiXmlElement* item)
{
    MyTiXmlHandle handle(item);
    TiXmlElement* id = handle.FirstChildElement("IndividualTaxpayerIdentifier").ToElement();
    if (!id)
        return -1;
    // Returning -1 above leaves every field unchanged; an identifier element without text gives an
    // empty identifier.
    identifier = id->GetText() ? id->GetText() : "";
    // Scans the first AssessmentSummaryText and every later sibling, whatever its name. The last
    // one whose xml:lang is "en", in any letter case, sets the summary.
    for (TiXmlElement* e = handle.FirstChildElement("AssessmentSummaryText").ToElement(); e;
         e = e->NextSiblingElement()) {
        const char* lang = e->Attribute("xml:lang");
        if (lang && qstricmp(lang, "en") == 0)
            summary = e->GetText() ? e->GetText() : "";
    }
    // True whenever a T1Notice child exists, even an empty one.
    hasT1Notice = !handle.FirstChildElement("T1Notice").isNull();
    return 0;
}

QString NOATaxDataOnePerson::MaskSin(const QString& sin)
{
    // Example: 123456789 gives xxxxx6789. A S.I.N. of five characters or fewer gives just "xxxxx".
    return QStringLiteral("xxxxx") + sin.mid(5);
}

QString NOATaxDataOnePerson::NoNoticeMessage(const QString& sin) const
{
    if (summary.isEmpty())
        return QStringLiteral("For tax payer (S.I.N. %1), no message presents.").arg(sin);
    return QStringLiteral("For tax payer (S.I.N. %1), %2.").arg(sin, QString::fromUtf8(summary));
}

int NOATaxDataOnePerson::SaveNoaForTaxpayer(QSqlDatabase& db, QTextStream* log, const QString& sin,
                                             QByteArray& document) const
{
    try {
        CString time;
        // One timestamp serves both the row's create_time and the service's testtime.
        getXMLDateTimeString(false, time);
        const QString masked = MaskSin(sin);
        // Masking comes first, so the service, the stored row and the caller's document all hold
        // the masked text.
        maskAccountNumber(document, masked);
        QString name;
        // A taxpayer not yet in tb_taxpayers is inserted with an empty name. If that insert fails
        // too, id stays 0 and the notice is saved under uid 0.
        int id = FindTaxpayerId(db, sin, name);
        if (id == 0)
            id = InsertTaxpayer(db, sin);
        int saved = 0;
        if (hasT1Notice) {
            const QString path = htmlPath(db, noticesFolder, masked, id);
            // The conversion result is only logged; the row is stored whether or not the file was
            // written.
            const int xslt = TransformNoaToHtml(path, time, document);
            saved = SaveNoaRow(db, id, time, document, path, taxYear);
            if (log)
                *log << "xslt=" << xslt << " save into db=" << saved << "\n";
        } else {
            // The stored message names the masked S.I.N., not the full one.
            saved = SaveNoaRow(db, id, time, document, NoNoticeMessage(masked), taxYear);
            if (log)
                *log << "save into db=" << saved << "\n";
        }
        if (log)
            log->flush();
        return saved;
    } catch (...) {
        if (log) {
            *log << "failed to save into db\n";
            log->flush();
        }
        // -1 marks an exception, distinct from the 0 of a failed insert.
        return -1;
    }
}

int NOATaxDataOnePerson::TransformNoaToHtml(const QString& path, const QString& time, const QByteArray& document)
{
    // The cursor calls go through onGuiThread because this may run on a worker. From a worker they
    // are queued, so the cursor may change only after the post has started.
    onGuiThread([] { beginWaitCursor(); });
    const TabWndApp* app = TabWndApp::instance();
    const QString host = app ? QString(app->config.QuilloraWebServer) : QString();
    QWebClient client(QStringLiteral("https://") + host + QStringLiteral("/quilnoaserv/QuilNOAServ"), true);
    client.addQueryItem(QStringLiteral("noaxml"), QString::fromUtf8(document));
    client.addQueryItem(QStringLiteral("testtime"), time);
    client.addQueryItem(QStringLiteral("taxyear"), QStringLiteral("2025"));
    client.addQueryItem(QStringLiteral("xsltType"), QStringLiteral("t1noa_2023"));
    QByteArray reply;
    // The reply is not checked. Whatever it holds is written, a file that cannot be opened is
    // skipped without notice, and 0 is returned in every case.
    client.post(reply);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reply);
    onGuiThread([] { endWaitCursor(); });
    return 0;
}
