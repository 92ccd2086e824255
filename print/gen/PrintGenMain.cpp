// Writes the print engine's Java tables and every object's print files:
//   quillora-printgen <Java folder> <print XML folder> <blank-form XML folder>
#include <PrintFileTool.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // arguments() counts the program name, so four entries mean the three folders; any other count
    // prints the usage and exits with 2.
    if (args.size() != 4) {
        std::fputs("usage: quillora-printgen <Java folder> <print XML folder> <blank-form XML folder>\n", stderr);
        return 2;
    }
    PrintFileFolders folders;
    // Backslash paths are turned into forward-slash form.
    folders.javaProjPath = QDir::fromNativeSeparators(args.at(1));
    folders.xmlPath = QDir::fromNativeSeparators(args.at(2));
    folders.bformXmlPath = QDir::fromNativeSeparators(args.at(3));
    // All three folders are made, or found existing, before anything is generated; the first that
    // fails exits with 1.
    for (const QString& dir : {folders.javaProjPath, folders.xmlPath, folders.bformXmlPath}) {
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(dir));
            return 1;
        }
    }
    // The three generators run in this order and their results are not checked.
    GenerateTaxFormType(folders);
    GenerateSlipDataType(folders);
    GenerateNoteDataType(folders);
    return 0;
}
