#pragma once

#include <QByteArray>
#include <QString>

// What a tax-data service reply says: its return code, the text of one named
// element, and an error text when the reply holds neither a response nor a
// fault.
struct TddSoapReply
{
    QString returnCode;
    QByteArray value;
    QString errorText;
};
