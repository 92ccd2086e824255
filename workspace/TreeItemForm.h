#pragma once

#include "TreeItem.h"

// An item of the Tax Forms branch; its entry is the person's TaxFormEntry.
class TreeItemForm : public TreeItem
{
public:
    ~TreeItemForm() override;
};
