/*
 * Builds the GotoForm event that carries the type of the form to open.
 */
#include "EventForwardEdit.h"

EventForwardEdit::EventForwardEdit(int type) : MyEvent(GotoForm), formType(type) {}

EventForwardEdit::~EventForwardEdit() = default;
