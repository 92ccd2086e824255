// Commands on the forms, slips and notes of the shown return, form order,
// de-coupling, validation and the slip summary.

#include "Form_Return.h"

void Form_Return::removeSelectedItem() {}
void Form_Return::shareSelectedSlip() {}
void Form_Return::unshareSelectedSlip() {}
void Form_Return::shareSelectedForm() {}
void Form_Return::unshareSelectedForm() {}
void Form_Return::addSlip(int) {}
void Form_Return::addTaxNote() {}
void Form_Return::addTaxForm() {}
void Form_Return::changeFormOrder() {}
void Form_Return::deCoupleReturn() {}
int Form_Return::validateReturn(unsigned char, bool, bool)
{
    return 0;
}
void Form_Return::showSlipSummary() {}
