// A handler no row of the sweep names, for the test that shows the sweep's
// check fails on one (bench/CMakeLists.txt); never linked into a program.
void handle_made_up_press(int, int) {}
