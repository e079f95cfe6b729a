#pragma once
// EvaluateSimple on a packed well.
#include "ai/bit_well.h"

// `settled` says the well holds no group of four and no floating blob (every board the search
// reaches after its chain), so that only the trial blob's group can start a chain.
int evaluateSimpleWell(const bitwell::Well& well, bool settled);
