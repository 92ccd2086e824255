#include "FilingServices.h"

#include <QByteArray>

namespace {
FilingServices::T1135Fn g_t1135 = nullptr;
FilingServices::T1013PadFn g_t1013Pad = nullptr;
} // namespace

// Until the single-form requests are assembled, nothing is sent and the
// caller is told so.
int sendT1135Form(CStringKeyMap& keys, const QByteArray& xmlUtf8, T1135Result* result)
{
    Q_UNUSED(keys);
    Q_UNUSED(xmlUtf8);
    Q_UNUSED(result);
    return -1;
}

int sendT1013PadForm(bool isT1013, CStringKeyMap& keys, const QString& formXml, T1013PadResult* result)
{
    Q_UNUSED(isT1013);
    Q_UNUSED(keys);
    Q_UNUSED(formXml);
    if (result)
        result->messageText = "request creation failed.";
    return -1;
}

void FilingServices::setT1135Sender(T1135Fn fn)
{
    g_t1135 = fn;
}

void FilingServices::setT1013PadSender(T1013PadFn fn)
{
    g_t1013Pad = fn;
}

int FilingServices::submitT1135(CStringKeyMap& keys, const QByteArray& xmlUtf8, T1135Result* result)
{
    return (g_t1135 ? g_t1135 : sendT1135Form)(keys, xmlUtf8, result);
}

int FilingServices::submitT1013Pad(bool isT1013, CStringKeyMap& keys, const QString& formXml, T1013PadResult* result)
{
    return (g_t1013Pad ? g_t1013Pad : sendT1013PadForm)(isT1013, keys, formXml, result);
}
