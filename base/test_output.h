// For test programs: failure messages are written in UTF-8. The tests'
// narrow texts, and so the texts of their assertions, are GBK; each line of a
// message that is not UTF-8 already is taken as GBK and converted, both on the
// console and in the stored results the XML report is made from. A line that
// is UTF-8 already (what a death test's child wrote) stays as it is.
#pragma once

// Call after ::testing::InitGoogleTest.
void report_failures_in_utf8();
