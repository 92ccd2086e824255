#pragma once

class Form_Return;

// Form_Return::optimizeReturn: the shareable amounts of a coupled return, the
// search on a working copy, and the optimisation dialog. Only the pension
// split, on confirmation, reaches the real return.
void optimizeReturnCommand(Form_Return* page);
