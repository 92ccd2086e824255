#pragma once

// Shows the wait cursor around an operation that makes the user wait. Every
// beginWaitCursor is paired with one endWaitCursor; pairs nest and the normal
// cursor returns when the outermost pair ends.
void beginWaitCursor();
void endWaitCursor();
