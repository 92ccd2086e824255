/*
 * The destructor is defaulted, and the entry it points at is not freed.
 */
#include "TreeItem.h"

TreeItem::~TreeItem() = default;
