// The program's one random source, uniform over a closed range; a test can seed it.
#pragma once

int random_int(int low, int high);
void seed_random(unsigned seed);
