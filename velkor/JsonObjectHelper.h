#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Reads the JSON replies of the e-signature service: parses a reply into an
// object and offers typed getters that report a missing member through an
// error code (0 ok, 99 failure) instead of failing.
class JsonObjectHelper
{
public:
    enum { Ok = 0, Failed = 99 };

    JsonObjectHelper() = default;

    // 0, or 99 when the text is not valid JSON (the object is then kept).
    // A document that is an array or another value leaves the object as it was.
    int parse(const QString& text);

    // 0 with the member's value (empty text for a non-string), or 99 when the
    // key is missing (value unchanged).
    int getString(const QString& key, QString& value);
    // 0 with the member's value (0 for a non-number), or 99 when the key is
    // missing (value unchanged).
    int getInt(const QString& key, int& value);
    // The member as a boolean (false for a non-boolean), leaving the error as
    // it was; a missing key sets the error to 99 and gives false.
    bool getBool(const QString& key);
    // The member as an array or object; an empty one when missing or of another
    // kind. The error is not touched.
    QJsonArray getArray(const QString& key) const;
    QJsonObject getObject(const QString& key) const;

    // 0 after inserting text under key; 99 (nothing touched) for a null key.
    int setString(const char* key, const QString& text);
    // 0; the object as compact JSON.
    int toString(QString& out) const;

    const QJsonObject& object() const { return m_object; }
    int error() const { return m_error; }

private:
    // Sets value from the member of key and clears the error, or sets the
    // error when the key is missing; returns the error.
    template <typename T, typename Convert>
    int getMember(const QString& key, T& value, Convert convert);

    QJsonObject m_object;
    int m_error = Ok;
};
