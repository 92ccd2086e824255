/*
 * Defines the field base class's virtual destructor out of line.
 */
#include "CField.h"

CField::~CField() = default;
