/*
 * Stores, returns and streams the shown person and each person's tree position and item:
 * SetViewState writes one person's pair, GetViewState reads the pair of whoever is shown.
 */
#include "CPersonalSettings.h"

#include <MyDataStream.h>

void CPersonalSettings::Clear()
{
    *this = CPersonalSettings();
}

int CPersonalSettings::SetViewState(int spouseShown, int treePos, int item)
{
    // Example: SetViewState(1, 7, 3) marks the spouse shown and sets spouseTreePos 7 and
    // spouseItem 3; self's pair is left untouched.
    shownPerson = spouseShown;
    if (spouseShown) {
        spouseTreePos = treePos;
        spouseItem = item;
    } else {
        selfTreePos = treePos;
        selfItem = item;
    }
    return treePos;
}

void CPersonalSettings::GetViewState(int& shown, int& treePos, int& item) const
{
    shown = shownPerson;
    GetViewStateOf(shownPerson != 0, treePos, item);
}

void CPersonalSettings::GetViewStateOf(bool spouse, int& treePos, int& item) const
{
    treePos = spouse ? spouseTreePos : selfTreePos;
    item = spouse ? spouseItem : selfItem;
}

void CPersonalSettings::Serialize(MyDataStream& ar)
{
    qint32 v[6] = { 1, shownPerson, selfTreePos, spouseTreePos, selfItem, spouseItem };
    if (ar.IsStoring()) {
        for (qint32 x : v)
            ar << x;
        return;
    }
    for (qint32& x : v)
        ar >> x;
    // Values are copied only after the whole block reads without failure, so a short read leaves
    // the settings as they were.
    if (ar.failed())
        return;
    shownPerson = v[1];
    selfTreePos = v[2];
    spouseTreePos = v[3];
    selfItem = v[4];
    spouseItem = v[5];
}

bool CPersonalSettings::operator==(const CPersonalSettings& o) const
{
    return shownPerson == o.shownPerson && selfTreePos == o.selfTreePos && spouseTreePos == o.spouseTreePos
        && selfItem == o.selfItem && spouseItem == o.spouseItem;
}
