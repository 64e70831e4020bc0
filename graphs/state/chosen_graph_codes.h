// The graphs' copy of the codes chosen in Choose Graphs, taken again from the
// choice a work file brought back.
#pragma once

// Sets graphIndexCodes to graphChoice's codes in order (0xFFFF past them),
// leaving out empty slots; calcite alone when the choice holds no code.
void TakeChosenGraphCodes();
