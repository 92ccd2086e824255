/*
 * Defaulted destructor for the Tax Forms item; it frees nothing itself.
 */
#include "TreeItemForm.h"

TreeItemForm::~TreeItemForm() = default;
