#pragma once

class Form_Return;

// Form_Return::taxPlanning: the tax planning dialog on a working copy of the
// household. Nothing reaches the real return.
void taxPlanningCommand(Form_Return* page);
