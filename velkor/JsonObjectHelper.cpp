/*
 * Wraps one JSON object. parse fills it from text, getString, getInt and getBool read members and
 * record Ok or Failed in m_error, setString adds members, and toString writes compact JSON.
 */
#include "JsonObjectHelper.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

// A number truncated toward zero and held inside the int range; 0 for a
// value that is not a number.
int toIntTruncated(const QJsonValue& v)
{
    if (!v.isDouble())
        return 0;
    // Example: 2.9 gives 2, -2.9 gives -2, and 1e12 is clamped to the largest int.
    const double d = std::trunc(v.toDouble());
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(d);
}

} // namespace

int JsonObjectHelper::parse(const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // Text that is not valid JSON yields a null document. Valid JSON whose top level is an array
    // returns Ok but leaves m_object as it was.
    if (doc.isNull()) {
        m_error = Failed;
        return m_error;
    }
    m_error = Ok;
    if (doc.isObject())
        m_object = doc.object();
    return m_error;
}

template <typename T, typename Convert>
int JsonObjectHelper::getMember(const QString& key, T& value, Convert convert)
{
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd()) {
        m_error = Failed;
        return m_error;
    }
    // A present key of the wrong type still succeeds: toString gives an empty string, and
    // toIntTruncated gives 0.
    value = convert(it.value());
    m_error = Ok;
    return m_error;
}

int JsonObjectHelper::getString(const QString& key, QString& value)
{
    return getMember(key, value, [](const QJsonValue& v) { return v.toString(); });
}

int JsonObjectHelper::getInt(const QString& key, int& value)
{
    return getMember(key, value, toIntTruncated);
}

bool JsonObjectHelper::getBool(const QString& key)
{
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd()) {
        m_error = Failed;
        return false;
    }
    return it.value().toBool();
}

QJsonArray JsonObjectHelper::getArray(const QString& key) const
{
    // A missing key or a value that is not an array yields an empty array, and m_error is not
    // touched.
    return m_object.value(key).toArray();
}

QJsonObject JsonObjectHelper::getObject(const QString& key) const
{
    return m_object.value(key).toObject();
}

int JsonObjectHelper::setString(const char* key, const QString& text)
{
    if (!key)
        return Failed;
    // insert replaces an existing member of the same key.
    m_object.insert(QString::fromUtf8(key), text);
    return Ok;
}

int JsonObjectHelper::toString(QString& out) const
{
    out = QString::fromUtf8(QJsonDocument(m_object).toJson(QJsonDocument::Compact));
    return Ok;
}
