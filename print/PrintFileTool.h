#pragma once

#include <QString>

class CT1AppConfig;

// The folders the print-file generators write to. An empty Java project
// folder turns every generator into a no-op.
struct PrintFileFolders
{
    QString javaProjPath; // the Java tables and every object's Java print source
    QString xmlPath;      // the forms' print XML templates
    QString bformXmlPath; // the blank-form XML of forms and slips

    static PrintFileFolders fromConfig(const CT1AppConfig& config);
};

// Writes "TaxFormType.java" and the print files of every form in use, each
// form from its provincial library when one offers it.
void GenerateTaxFormType(const PrintFileFolders& folders);
// Writes "SlipDataType.java" and the print files of every slip.
void GenerateSlipDataType(const PrintFileFolders& folders);
// Writes "NoteDataType.java" and the general note's Java print source.
void GenerateNoteDataType(const PrintFileFolders& folders);

// The developer tool behind "Generate Print Files": with testData, prints the
// every-form test return (see printTestReturn); otherwise runs the three
// generators on the configured folders, under the wait cursor.
void runPrintFileTool(bool testData, const CT1AppConfig& config, const QString& documentsFolder);
