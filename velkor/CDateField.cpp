#include "CDateField.h"

#include "CClock.h"

void CDateField::setCurTime()
{
    m_value = gNow();
}
