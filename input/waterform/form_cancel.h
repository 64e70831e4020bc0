// What a Cancel of the water form puts back: the working records as they were
// before the form opened (the working analysis and its companions, the current
// water, the form's own display state), so that a page recomputing its water
// afterwards works from the water it shows, not from the one the form held.
#pragma once

// Taken by the input command before it opens the form.
void KeepWorkingWater();
// Called when the form ends by Cancel with nothing stored meanwhile (a Copy
// stores and calculates, and its working records stand).
void PutBackWorkingWater();
// The form stored its water (Copy): a later Cancel leaves what the Copy made.
// The input command drops the records too once the form has closed: a form
// opened otherwise puts nothing back.
void DropKeptWorkingWater();
