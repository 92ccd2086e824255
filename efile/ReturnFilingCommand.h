#pragma once

class Form_Return;

// The whole-return filing command of a return workspace: the availability
// and season gates, the rule checks, the questions, the submission dialog,
// and the filing status, the save and the events that follow.
void fileReturnOnlineCommand(Form_Return* page);
