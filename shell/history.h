// The command history: 20 entries, entry 1 the newest.
#pragma once

// Lists the non-blank entries (upper-cased) under "COMMAND LINE HISTORY"; false (after saying so)
// when the history is empty.
bool ShowHistory();

// The HISTORY and CLEAR commands' other half: blanks every entry.
void ClearHistory();
