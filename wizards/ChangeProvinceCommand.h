#pragma once

class Form_Return;

// Form_Return::changeTaxProvince: the one-page wizard ("Change Tax Province"),
// then the household moved to the chosen province, recalculated and its tree
// rebuilt. Nothing is saved.
void changeTaxProvinceCommand(Form_Return* page);
