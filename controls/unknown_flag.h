// The two direct toggles of the component page: the known/unknown mark and
// the pole mark of a power supply or diode.
#pragma once

// Double click of 实物问对框小 / 实物问对框大.
void toggle_unknown_value_flag();
// Left release over 触点位标签 or 触点位编辑框 (either twin).
void toggle_polarity_mark();
