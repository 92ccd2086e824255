#pragma once

class Form_Return;

// The workspace commands that file one form of the shown person online: the
// T185 pre-authorised debit, the T1135 statement and the T1013 authorisation.
// Each checks the feature, the form and its validation, builds the form's
// XML and hands it to the single-form filing dialog.
void submitPadOnlineCommand(Form_Return* page);
void fileT1135OnlineCommand(Form_Return* page);
void fileT1013OnlineCommand(Form_Return* page);
