/*
 * Saves the every-form test return through QSaveFile, so a failed write leaves no partial
 * testprint.r25 behind. It then initialises the shared Java PDF bridge from the configuration and
 * hands it the saved file as a print job.
 */
#include "TestPrint.h"

#include "JavaPdfBridge.h"

#include <FamilyTaxData.h>
#include <MyDataStream.h>

#include <QDir>
#include <QSaveFile>
#include <QtDebug>

int printTestReturn(const CT1AppConfig& config, const QString& folder, QString& pdfPath)
{
    const QString path = QDir(folder).filePath(QStringLiteral("testprint.r25"));
    qInfo("test print file => %s", qPrintable(path));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return -1;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    {
        MyDataStream stream(&file, MyDataStream::Storing);
        FamilyTaxData household;
        household.MakeTestPrintReturn();
        household.Serialize(0, stream);
        // Returning here without commit discards the temporary file.
        if (stream.status() != QDataStream::Ok)
            return -1;
    }
    if (!file.commit())
        return -1;

    JavaPdfBridge& bridge = JavaPdfBridge::instance();
    int r = bridge.init(config);
    if (r != JavaPdfBridge::Ok)
        return r;
    CString output;
    CString pdf;
    r = bridge.runPrintJob(path, 0, 0, 0, 0, 0, output, pdf);
    // On any failure pdfPath keeps whatever the caller had in it.
    if (r == JavaPdfBridge::Ok)
        pdfPath = pdf;
    return r;
}
