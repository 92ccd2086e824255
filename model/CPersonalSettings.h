#pragma once

class MyDataStream;

// How the workspace last showed a household return: which person was shown
// and, per person, the return-tree position and the selected item. Written as
// the last block of the return file; the data model never interprets it.
class CPersonalSettings
{
public:
    CPersonalSettings() = default;
    virtual ~CPersonalSettings() = default;

    void Clear();

    // Marks the person shown (non-zero: spouse) and stores that person's pair;
    // returns the position.
    int SetViewState(int spouseShown, int treePos, int item);
    void GetViewState(int& shown, int& treePos, int& item) const;
    void GetViewStateOf(bool spouse, int& treePos, int& item) const;

    // Writes or reads the block: int 1 (block version), then the five values.
    void Serialize(MyDataStream& ar);

    bool operator==(const CPersonalSettings& o) const;

    int shownPerson = 0;
    int selfTreePos = 0;
    int spouseTreePos = 0;
    int selfItem = 0;
    int spouseItem = 0;
};
