#pragma once

#include <QList>
#include <QStringList>

// One group of validation messages: the problems one slip or one form
// reported about itself, the return-wide findings of a person's return, or
// the findings of comparing the two returns of a couple. A plain record:
// validation creates it on the heap with braces ({kind, formType, {}}) and
// hands it to the caller's list, who owns it from then on (FreeList).
struct ValidationMsgStruct
{
    enum Kind
    {
        KindFilling = 0, // only while the record is being filled
        KindSlip = 1,
        KindForm = 2,
        KindReturn = 4,
        KindCouple = 5,
    };

    qint32 kind;
    // The slip type (kind 1) or form type (kind 2) of the entry that
    // reported; 0 for kinds 4 and 5.
    qint32 formType;
    // The message texts in the order they were added.
    QStringList messages;

    // Appends a copy of a fixed text.
    void AddMessage(const QString& text);
    // Appends the format filled printf-style with one text argument (UTF-8)
    // for its "%s".
    void AddFormatted(const char* format, const char* argument);

    // Frees every record of a result list (messages cleared, record deleted)
    // and empties the list.
    static void FreeList(QList<ValidationMsgStruct*>& list);
};

using ValidationMsgList = QList<ValidationMsgStruct*>;
