#pragma once

#include <QByteArray>
#include <QString>

class QSqlDatabase;
class QTextStream;
class TiXmlElement;

// One taxpayer's notice of assessment from the agency's notice reply: who it
// is for, its English summary and whether it holds the T1 notice. Storing it
// writes the notice as an HTML file (through the maker's conversion service)
// and a tb_taxnoa row, or, without a T1 notice, a row with a one-line message.
class NOATaxDataOnePerson
{
public:
    NOATaxDataOnePerson(const QString& noticesFolder, int taxYear);
    virtual ~NOATaxDataOnePerson();

    // 0, or -1 when the item has no IndividualTaxpayerIdentifier.
    int ReadFromXml(TiXmlElement* item);

    // The S.I.N. with its first five characters replaced by "xxxxx".
    static QString MaskSin(const QString& sin);
    // The message stored (and shown) for a notice without its T1 notice.
    QString NoNoticeMessage(const QString& sin) const;

    // Masks the document's account number, stores the taxpayer and the
    // notice; the insert's result (1 or 0), or -1 on an exception.
    int SaveNoaForTaxpayer(QSqlDatabase& db, QTextStream* log, const QString& sin, QByteArray& document) const;
    // Has the maker's service turn the document into the HTML file; 0.
    static int TransformNoaToHtml(const QString& path, const QString& time, const QByteArray& document);

    QString noticesFolder;
    int taxYear;
    QByteArray identifier;
    QByteArray summary;
    bool hasT1Notice = false;
};
