#pragma once

// The downloaded-data fixtures: one file per slip kind, a full taxpayer item
// and the reply envelope, assembled into replies by the tests.

#include <SHA256.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace fixtures {

inline QByteArray read(const QString& name)
{
    QFile f(QStringLiteral(TAXDATA_FIXTURES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// The slip fixture files in their order.
inline QStringList slipFiles()
{
    return QDir(QStringLiteral(TAXDATA_FIXTURES "/slips")).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
}

inline QByteArray allSlips()
{
    QByteArray all;
    for (const QString& f : slipFiles())
        all += read(QStringLiteral("slips/") + f);
    return all;
}

// The lower-case hexadecimal SHA-256 of the S.I.N.
inline QByteArray sinHash(const QByteArray& sin)
{
    SHA256 sha;
    sha.add(sin.constData(), size_t(sin.size()));
    return QByteArray::fromStdString(sha.getHash());
}

// The full taxpayer item with the identifier and the slips given.
inline QByteArray fullItem(const QByteArray& identifier, const QByteArray& slips = allSlips())
{
    QByteArray item = read(QStringLiteral("item-full.xml")).trimmed();
    item.replace("@ID@", identifier);
    item.replace("@SLIPS@", slips);
    return item;
}

// A taxpayer item with only an identifier, under the given element prefix.
inline QByteArray bareItem(const QByteArray& identifier, const QByteArray& prefix = "ns2:")
{
    return "<" + prefix + "EFileIndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>" + identifier +
           "</IndividualTaxpayerIdentifier></" + prefix + "EFileIndividualIncomeTaxDataItem>";
}

inline QByteArray reply(const QList<QByteArray>& items)
{
    QByteArray r = read(QStringLiteral("reply.xml"));
    QByteArray joined;
    for (const QByteArray& i : items)
        joined += i + "\n";
    r.replace("@ITEMS@", joined);
    return r;
}

} // namespace fixtures
