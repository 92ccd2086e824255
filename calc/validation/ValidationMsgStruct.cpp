/*
 * Fills and frees validation message records: texts are appended in order, a null formatting
 * argument becomes an empty text, and FreeList skips null entries.
 */
#include "ValidationMsgStruct.h"

#include <CString.h>

void ValidationMsgStruct::AddMessage(const QString& text)
{
    messages.append(text);
}

void ValidationMsgStruct::AddFormatted(const char* format, const char* argument)
{
    messages.append(CString::sprintf2023(format, argument ? argument : ""));
}

void ValidationMsgStruct::FreeList(QList<ValidationMsgStruct*>& list)
{
    for (ValidationMsgStruct* record : list) {
        if (!record)
            continue;
        record->messages.clear();
        delete record;
    }
    list.clear();
}
