#pragma once

#include "IndividualTaxData.h"

#include <CTaxData_Form.h>

#include <QList>

// Typed lookups of a person's forms for the calculation passes: the form of a
// type as its forms-library class (none when absent or of another class), and
// every form of a type in list order.
namespace PassForms {

template <class T>
T* Find(const IndividualTaxData& p, int type)
{
    return dynamic_cast<T*>(p.FindForm(type));
}

template <class T>
QList<T*> All(const IndividualTaxData& p, int type)
{
    QList<TaxFormEntry*> entries;
    p.GetFormEntriesOfType(type, entries);
    QList<T*> out;
    for (TaxFormEntry* e : entries)
        if (T* form = dynamic_cast<T*>(e->object))
            out.append(form);
    return out;
}

} // namespace PassForms
