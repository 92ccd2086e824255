/*
 * Stores the four values given to the constructor for one recent-returns row.
 */
#include "ReturnFileEntry.h"

ReturnFileEntry::ReturnFileEntry(int id_, const QString& names_, const QString& lastOpenTime_,
                                 const QString& filePath_)
    : id(id_), names(names_), lastOpenTime(lastOpenTime_), filePath(filePath_)
{
}
